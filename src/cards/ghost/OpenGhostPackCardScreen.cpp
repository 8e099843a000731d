/*
 * Rolls a ghost card, stores it, and then reveals it through a small state machine. OpenScreen
 * does the roll and the bookkeeping before the first tap, so the taps change just what is seen.
 * Each tap moves m_State on: tear the pack, charge the card, reveal it, settle, hide. Two timed
 * routines run beside the taps, one for the pulsing glow and one for the final pose, and a tap
 * that overtakes one stops it first.
 */
#include "cards/ghost/OpenGhostPackCardScreen.h"

#include "cards/face/CardUI.h"
#include "cards/pedestals/PedestalRules.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Random.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

List<EMonsterType> GhostCandidates() {
    const MonsterData_Datatome& table = Tables::Monsters();
    List<EMonsterType> candidates;
    // The table is read from entry 1 up to and including the shown count, so entry 0 is passed
    // over. With 3 shown monsters, entries 1, 2 and 3 are looked at.
    for (int i = 1; i <= table.m_ShownMonsterList.Count(); ++i) {
        const MonsterData& monster = table.m_DataList[i];
        if (monster.Rarity == ERarity::Legendary && monster.MonsterType <= table.m_LastAllowedGhostCard)
            candidates.push_back(monster.MonsterType);
    }
    return candidates;
}

} // namespace

void OpenGhostPackCardScreen::GetPackContent() {
    const List<EMonsterType> candidates = GhostCandidates();
    m_RolledMonsterType = Random::Pick(candidates);
    m_IsBlackGhostCard = Random::Range(0, 2) == 1;
    // The bonus text is filled in now but stays disabled until RevealCard, so it doesn't give the
    // card away.
    m_CardEffectText->SetEnabled(false);
    m_CardEffectText->SetText(DescribePedestalBonus(InventoryBase::GetGhostCardIndex(m_RolledMonsterType)));
}

void OpenGhostPackCardScreen::OpenScreen(int /*openAmount*/) {
    constexpr int kGlobalPoints = 500;
    m_State = EState::PackClosed;
    m_CardGlow->SetActive(false);
    ShowClosedPack();

    GetPackContent();
    CPlayerData::AddGhostCard(m_RolledMonsterType, m_IsBlackGhostCard, false, 1);
    // Must follow the adding above: the first copy then counts 1 and is new, a second counts 2 and
    // is not. Pale and black copies are counted apart.
    m_IsNewCard = CPlayerData::GetGhostCardCount(m_RolledMonsterType, m_IsBlackGhostCard) == 1;
    CPlayerData::AddGlobalPointCache(kGlobalPoints);

    m_CardAnim->Play("CardDefaultAnim");
    m_Card->SetGhostCardUI(*InventoryBase::GetMonsterData(m_RolledMonsterType), m_IsBlackGhostCard);
    m_Card->Object().SetActive(true);
    SoundManager::PlayAudio("SFX_Popup");
    m_ScreenGrp->SetActive(true);
}

void OpenGhostPackCardScreen::OnPressButton() {
    if (!RequireOnline())
        return;
    switch (m_State) {
    case EState::PackClosed:
        TearPackOpen();
        m_State = EState::CardFaceDown;
        break;
    case EState::CardFaceDown: ChargeCard(); break;
    case EState::CardGlowing: RevealCard(); break;
    // A tap during the settling cuts the wait short. The routine is stopped first, or it would set
    // the pose a second time later.
    case EState::Settling:
        Stop(m_PoseRoutine);
        TakeFinalPose();
        m_State = EState::AtRest;
        break;
    case EState::AtRest: HideReveal(); break;
    }
}

// Jumps to the state before the reveal and then acts as a tap, so it passes the same online check
// and ends in RevealCard.
void OpenGhostPackCardScreen::OnPressSkipAllButton() {
    SetAllActive({m_PackImage, m_TapImage}, false);
    m_State = EState::CardGlowing;
    OnPressButton();
}

void OpenGhostPackCardScreen::ChargeCard() {
    m_CardAnim->Play("CardFlipAnimGlow");
    m_PulseRoutine = Start(DelayShowGlowPulsing());
    SoundManager::PlayAudio("SFX_CardReveal2");
    m_SkipAllBtn->SetActive(false);
    m_State = EState::CardGlowing;
}

Routine OpenGhostPackCardScreen::DelayShowGlowPulsing() {
    constexpr float kFlipSeconds = 0.8f;
    // Gives the flip time to play before the pulsing animation replaces it on the same card.
    co_await Wait(kFlipSeconds);
    m_CardAnim->Play("CardGlowPulsingAnim");
}

void OpenGhostPackCardScreen::RevealCard() {
    // A quick tap can come before the flip's 0.8 seconds are over; the waiting routine would then
    // play the pulse over the reveal.
    Stop(m_PulseRoutine);
    SetAllActive({m_SkipAllBtn, m_CardBack, m_PackImage}, false);
    SetAllActive({m_CardFront, m_CardGlow, m_VFXList[1], m_VFXList[2]}, true);
    m_CardAnim->Play("CardFlipFadeGlowReveal");
    ShowAndRestart(*m_GlowFadeIn);
    ShowAndRestart(*m_DimensionCardTextEnterAnim);
    m_CardEffectText->SetEnabled(true);
    if (m_IsNewCard)
        ShowNewMark();

    m_State = EState::Settling;
    PlayFinalChord();
    m_PoseRoutine = Start(DelayFinalizeGhostCardPose());
}

Routine OpenGhostPackCardScreen::DelayFinalizeGhostCardPose() {
    co_await Wait(0.7f);
    // From here a tap hides the reveal instead of skipping to the pose, which follows 0.3 seconds
    // later, one second after the reveal began.
    m_State = EState::AtRest;
    co_await Wait(0.3f);
    TakeFinalPose();
}

void OpenGhostPackCardScreen::TakeFinalPose() {
    m_CardGlow->SetActive(false);
    m_CardAnim->Play("GhostCardDefaultPos");
    m_DimensionCardTextEnterAnim->Play("GhostCardTextDefaultPos");
}

void OpenGhostPackCardScreen::ViewCard(int cardIndex) {
    if (const MonsterData* monster = InventoryBase::GetMonsterData(m_RolledMonsterType)) {
        // The index decides just the colour; the monster is the one last rolled.
        m_ViewCard->SetGhostCardUI(*monster, cardIndex >= kBlackGhostOffset);
        ShowCardView(true);
    }
}

} // namespace ff
