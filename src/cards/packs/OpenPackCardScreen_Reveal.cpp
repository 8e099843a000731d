// The steps that the player taps through, and the closer look at one card.
#include "cards/packs/OpenPackCardScreen.h"

#include <algorithm>

#include "cards/face/CardUI.h"
#include "cards/packs/PackRules.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "services/adverts/AdManager.h"

namespace ff {
namespace {

/// A glow comes once its card has turned.
constexpr float kGlowDelay = 0.7f;

} // namespace

// Moves the reveal on by one state. A tap is dropped while the screen is hidden, the player is
// offline or an advert is pending, and the state then stays as it was.
void OpenPackCardScreen::OnPressButton() {
    if (!IsShowing() || !RequireOnline() || AdManager::IsWatchingAd() || m_IsWatchingAd)
        return;
    // Relies on the order of EState: the states before Counting belong to the single pack, and a
    // grid opening is still dealing its cards then.
    if (m_IsOpeningMultiPack && m_State < EState::Counting)
        return;

    switch (m_State) {
    case EState::PackClosed:
        TearPackOpen();
        ShowAndRestart(*m_GlowFadeIn);
        // A pack without cards has nothing to flip, and FlipCard would index empty lists.
        m_State = RolledCount() > 0 ? EState::CardFaceDown : EState::FinalView;
        break;
    case EState::CardFaceDown: FlipCard(); break;
    case EState::CardShown: DismissCard(); break;
    case EState::FinalView: ShowFinalView(); break;
    case EState::Counting:
        // Fills both timers instead of stopping the count, so the next OnFrame draws the full
        // totals and ends the sound. It takes one more tap to collect.
        m_FameTotalTextLerpTimer = m_FameTotalDoubleTextLerpTimer = 1;
        m_State = EState::Collect;
        break;
    case EState::Collect: Collect(); break;
    }
}

void OpenPackCardScreen::OnPressSkipAllButton() {
    if (m_IsOpeningMultiPack)
        return;
    SetAllActive({m_PackImage, m_TapImage}, false);
    // Set before the press is handled, so if OnPressButton refuses it, the next tap still goes to
    // the final view.
    m_State = EState::FinalView;
    OnPressButton();
}

void OpenPackCardScreen::FlipCard() {
    constexpr std::array kRisingNotes{"SFX_CardReveal0", "SFX_CardReveal1", "SFX_CardReveal2", "SFX_CardReveal3"};
    const int entry = m_CurrentOpenedCardIndex;
    if (m_IsNewlList[entry])
        ShowNewMark();
    m_CardAnimList[entry]->Play("CardFlipAnim");
    ShowCardTypeName(*m_CardTypeText, entry);
    ShowAndRestart(*m_CardTypeTextEnterAnim);
    // The routine ids are kept so that HideCardTrimmings can stop a glow whose card is tapped away
    // before the delay is over.
    if (m_RolledIsFoilList[entry])
        m_FoilGlowRoutine = Start(DelayShowFoilGlow());
    if (m_RolledIsDimensionCardList[entry]) {
        m_DimensionGlowRoutine = Start(DelayShowDimensionGlow());
        ShowAndRestart(*m_DimensionCardTextEnterAnim);
    }
    SoundManager::PlayAudio(kRisingNotes.at(entry), entry == 0 ? 0.4f : 1);
    m_State = EState::CardShown;
}

Routine OpenPackCardScreen::DelayShowFoilGlow() {
    co_await Wait(kGlowDelay);
    m_FoilCardGlow->SetActive(true);
}

Routine OpenPackCardScreen::DelayShowDimensionGlow() {
    co_await Wait(kGlowDelay);
    m_DimensionCardGlow->SetActive(true);
}

void OpenPackCardScreen::DismissCard() {
    HideCardTrimmings();
    m_PackImage->SetActive(false);
    m_CardAnimList[m_CurrentOpenedCardIndex]->Play("CardExitAnim");
    // With four cards, dismissing the one at index 3 makes the index 4, which ends the flipping in
    // the same tap.
    if (++m_CurrentOpenedCardIndex < RolledCount())
        m_State = EState::CardFaceDown;
    else
        ShowFinalView();
}

void OpenPackCardScreen::HideCardTrimmings() {
    // The routines are stopped before the glows are hidden, or a late glow would light up over the
    // next card.
    Stop(m_FoilGlowRoutine);
    Stop(m_DimensionGlowRoutine);
    HideCardGlows();
    SetAllActive(m_VFXList, false);
    SetAllActive({m_NewCardGrp, m_CardTypeTextEnterAnim->Object(), m_DimensionCardTextEnterAnim->Object()}, false);
}

// Reached after the last card, by skipping, or straight from an empty pack, so it clears up
// whatever the flipping may have left behind.
void OpenPackCardScreen::ShowFinalView() {
    HideCardTrimmings();
    for (const auto& card : m_CardList)
        card->Object().SetActive(false);
    // Skipping a closed pack gets here without the glow; after a torn wrapper it is running
    // already and is not started again.
    if (!m_GlowFadeIn->Object().IsActive())
        ShowAndRestart(*m_GlowFadeIn);
    m_SkipAllBtn->SetActive(false);
    ShowAdvertGroup();
    Start(RevealAllFinalCard());
    m_State = EState::Counting;
    PlayFinalChord();
}

void OpenPackCardScreen::ShowAdvertGroup() {
    m_WatchAdGrp->SetActive(true);
    m_CannotWatchAdBtnGrp->SetActive(!CPlayerData::m_HasFinishedTutorial);
    // After the tutorial the button starts out covered by its loading look, which both reveal
    // routines take off as their last step.
    m_WatchAdLoadingBtnGrp->SetActive(CPlayerData::m_HasFinishedTutorial);
}

Routine OpenPackCardScreen::RevealAllFinalCard() {
    constexpr float kSecondsApart = 0.1f;
    constexpr int kCountsFromCard = 2;
    // Runs through all the slots even if fewer cards were rolled, because the count-up starts from
    // inside the loop. Cards come at 0, 0.1, 0.2 and 0.3 seconds, and the counting begins with the
    // third.
    for (int entry = 0; entry < kCardsPerPack; ++entry) {
        if (entry > 0)
            co_await Wait(kSecondsApart);
        if (entry == kCountsFromCard)
            StartCountUp();
        if (entry < RolledCount()) {
            m_AllEnterCardList[entry]->Object().SetActive(true);
            m_AllEnterNewCardGrpList[entry]->SetActive(m_IsNewlList[entry]);
        }
    }
    m_DimensionCardGlow->SetActive(m_HasDimensionCard);
    m_WatchAdLoadingBtnGrp->SetActive(false);
}

// Deals the cards onto the grid, 0.05 seconds apart, so forty cards take two seconds. The fame is
// counted after the last card, and not during the dealing as for a single pack.
Routine OpenPackCardScreen::RevealAllMultiPackCard() {
    constexpr float kSecondsApart = 0.05f;
    constexpr int kCardsPerSound = 3;
    SetAllActive({m_MultiOpenAllCardGrp, m_MultiOpenNewCardGrp, m_MultiPackViewCardBlocker}, true);
    // More than ten packs are all kept and counted, but the grid shows only what fits.
    const int shown = std::min(RolledCount(), m_MultiOpenAllCardList.Count());
    for (int entry = 0; entry < shown; ++entry) {
        DrawRolled(*m_MultiOpenAllCardList[entry], entry);
        m_MultiOpenAllCardList[entry]->Object().SetActive(true);
        m_MultiOpenNewCardGrpList[entry]->SetActive(m_IsNewlList[entry]);
        if (entry % kCardsPerSound == 0) {
            // Each sound is a little higher in both values than the one before. Entry 39 is the
            // fourteenth sound, with a rise of 13, and plays with 0.613 and 1.026.
            const auto rise = static_cast<float>(entry / kCardsPerSound);
            SoundManager::PlayAudio("SFX_PackOpening2", 0.6f + 0.001f * rise, 1 + 0.002f * rise);
        }
        co_await Wait(kSecondsApart);
    }
    StartCountUp();
    ShowAdvertGroup();
    // From here on OnPressButton accepts taps for a grid opening.
    m_State = EState::Counting;
    co_await Wait(0.1f);
    PlayFinalChord();
    m_DimensionCardGlow->SetActive(m_HasDimensionCard);
    m_WatchAdLoadingBtnGrp->SetActive(false);
}

void OpenPackCardScreen::ShowCardTypeName(Label& label, int entry) {
    const CardVariant card = RolledCard(entry);
    label.SetText(CPlayerData::GetFullCardTypeName(card.monster, card.border, card.isFoil));
    // Played for plain cards too, since the animation is shared and may still show the foil text
    // of an earlier card.
    m_FoilTextAnim->Play(card.isFoil ? "FoilText" : "NoFoilText");
}

// Ignores an entry outside the rolled cards, and artifacts, which have no closer look.
void OpenPackCardScreen::ViewCard(int entry) {
    if (!m_RolledMonsterTypeList.HasIndex(entry) || IsAncientArtifact(m_RolledMonsterTypeList[entry]))
        return;
    m_CurrentViewCardIndex = entry;
    ShowCardTypeName(*m_ViewCardTypeText, entry);
    DrawRolled(*m_ViewCard, entry);
    ShowCardView(m_RolledIsDimensionCardList[entry]);
}

void OpenPackCardScreen::OnPressViewNextCard(bool isPrevious) {
    if (RolledCount() == 0)
        return;
    // Adding the count first keeps the left side of the remainder from going negative: from entry
    // 0 of 4, going back gives (0 + 4 - 1) % 4 = 3. The index is stored before ViewCard runs, so a
    // further press gets past an artifact that ViewCard turned down.
    m_CurrentViewCardIndex = (m_CurrentViewCardIndex + RolledCount() + (isPrevious ? -1 : 1)) % RolledCount();
    ViewCard(m_CurrentViewCardIndex);
}

void OpenPackCardScreen::OnPressViewCardButton() {
    DetectTouchPosToXYIndex();
}

void OpenPackCardScreen::DetectTouchPosToXYIndex() {
    const Vec2 origin(m_TestPos->Position());
    // Measures the tap in cells, so the test works at any size of the grid on screen. With the
    // origin at x = 100 and m_TestPos2 at x = 200, a tap at 350 is 2.5 units along the row.
    const Vec2 unit = Vec2(m_TestPos2->Position().x, m_TestPosBtm->Position().y) - origin;
    const Vec2 finger = (Input::PointerPosition() - origin) / unit;
    m_TouchPosToXIndex = GridColumnAt(finger.x);
    m_TouchPosToYIndex = GridRowAt(finger.y);
    Log::Info("indexX = {} indexY = {}", m_TouchPosToXIndex, m_TouchPosToYIndex);
    // A tap beside the grid does nothing at all, while one on a cell without a rolled card counts
    // as a tap on the screen.
    if (m_TouchPosToXIndex < 0 || m_TouchPosToYIndex < 0)
        return;
    if (const int entry = m_TouchPosToXIndex + kGridColumns * m_TouchPosToYIndex; entry < RolledCount())
        ViewCard(entry);
    else
        OnPressButton();
}

} // namespace ff
