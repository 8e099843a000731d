// The start of an opening, and the fame at its end.
#include "cards/packs/OpenPackCardScreen.h"

#include "cards/face/CardUI.h"
#include "cards/packs/PackRules.h"
#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/achievements/AchievementManager.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

namespace {

void HideCards(const List<Handle<CardUI>>& cards) {
    for (const auto& card : cards)
        card->Object().SetActive(false);
}

// Sends one and the same collected count to all five collector achievements.
void ReportCollection() {
    using enum EAchievementID;
    const int collected = CPlayerData::GetCardCollectedAmount(false);
    for (const EAchievementID id : {achievementCollector1, achievementCollector2, achievementCollector3,
                                    achievementCollector4, achievementCollector5})
        AchievementManager::UpdateAchievement(id, collected, false);
}

} // namespace

// Both lists are indexed by rolled entry later on, so the order of the children in the scene
// decides which cell shows which card.
void OpenPackCardScreen::OnCreated() {
    m_MultiOpenAllCardList = ChildComponents<CardUI>(*m_MultiOpenAllCardGrp);
    m_MultiOpenNewCardGrpList = ChildObjects(*m_MultiOpenNewCardGrp);
}

void OpenPackCardScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &OpenPackCardScreen::CustomCallAddCardPack);
    CEventManager::ListenWhileActive(this, &OpenPackCardScreen::OnSettleRewards);
    // A reveal that goes with its scene has nothing left to pay.
    WhenDeactivated([] { CPlayerData::m_FameToCollect = 0; });
}

void OpenPackCardScreen::CustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& event) {
    if (event.m_CodeIndex == CEventPlayer_CustomCallAddCardPack::kCommandCode)
        OpenScreen(event.m_PackTypeIndex, event.m_MultiPackOpen, event.m_OpenAmount, event.m_IsAllDestinyCard);
}

// Settles everything before the reveal starts: the packs are rolled, counted and put in the
// albums, and the fame is noted as owed. A reveal still on screen must be collected before
// ResetOpening, which sets its total back to 0. For a single pack `openAmount` is ignored.
void OpenPackCardScreen::OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard) {
    // A gift can arrive in the middle of a reveal, whose fame would otherwise be lost.
    if (IsShowing())
        Collect();

    m_PackTypeIndex = packTypeIndex;
    m_IsAllDestinyCard = isAllDestinyCard;
    m_IsOpeningMultiPack = multiPackOpen;
    // Needs m_PackTypeIndex to be set already, as it picks the wrapper sprites by it.
    ResetOpening();

    // Packs opened together all count as collection packs.
    int& opened = !multiPackOpen && packTypeIndex >= kPackTierCount ? CPlayerData::m_PackFoilOpenCount
                                                                    : CPlayerData::m_PackOpenCount;
    for (int pack = 0; pack < (multiPackOpen ? openAmount : 1); ++pack) {
        // Passing false lets the packs of one opening pile up in the same lists. The roll comes
        // before the count goes up, so a single pack's odds are looked up with the number opened
        // before it.
        GetPackContent(false);
        opened = SaturatingAdd(opened, 1);
    }
    // This adds up m_TotalFameGet, so it has to come before FameDue reads it. With cards worth 120
    // in all, 240 is noted as owed.
    AddRolledCardsToAlbums();
    CPlayerData::m_FameToCollect = FameDue();

    // m_IsFoilPack is set by GetPackContent, so it is read after the rolling.
    SetAllActive(m_FoilList, !multiPackOpen && m_IsFoilPack);
    m_TapToContinueText->SetEnabled(!multiPackOpen);
    if (multiPackOpen)
        OpenMultiPackScreen();
    else
        OpenSinglePackScreen();
}

void OpenPackCardScreen::ResetOpening() {
    // An answer still on its way belongs to the last opening.
    CEventManager::RemoveListener(this, &OpenPackCardScreen::OnFinishedCorvelWatchAd);
    m_IsWatchingAd = false;
    m_State = EState::PackClosed;
    // m_HasRolledArtifact is cleared here and not between packs, which limits an opening to one
    // artifact however many packs it has.
    m_HasDimensionCard = m_HasRolledDimensionCard = m_HasRolledArtifact = m_HasGetDoubleFame = m_HasPaidFame = false;
    m_CurrentOpenedCardIndex = m_TotalFameGet = 0;
    m_FameTotalTextLerpTimer = m_FameTotalDoubleTextLerpTimer = 0;
    m_IsNewlList.clear();
    // The rolled lists and m_IsNewlList share their indexes, so they are emptied together.
    ClearRolledLists();

    // The foil wrappers follow the kPackTierCount plain ones in all three sprite lists.
    const int wrapper = PackTier(m_PackTypeIndex) + (IsFoilPackType(m_PackTypeIndex) ? kPackTierCount : 0);
    m_PackImageFull->m_Sprite = m_PackFullSpriteList[wrapper];
    m_PackImageTop->m_Sprite = m_PackTopSpriteList[wrapper];
    m_PackImageBtm->m_Sprite = m_PackSpriteList[wrapper];
    ShowClosedPack();
    // With both timers at 0 this writes 0 into the two labels, which would otherwise still show
    // the last opening's totals.
    ShowFameTotals();
    SetAllActive({m_WatchAdGrp, m_CardTypeTextEnterAnim->Object(), m_MultiOpenAllCardGrp, m_MultiOpenNewCardGrp,
                  m_MultiPackViewCardBlocker},
                 false);
    HideCards(m_CardList);
    HideCards(m_AllEnterCardList);
}

// One at a time, so that of two equal cards only the first is new.
void OpenPackCardScreen::AddRolledCardsToAlbums() {
    for (int entry = 0; entry < RolledCount(); ++entry) {
        const CardVariant card = RolledCard(entry);
        const bool isDestiny = m_RolledIsDimensionCardList[entry];
        CPlayerData::AddCard(card.monster, card.border, card.isFoil, 1, isDestiny);
        // The amount is read after the card was added, so a first copy reads 1 and not 0. Types
        // that are not above None are not marked as new.
        const bool isNew = card.monster > EMonsterType::None &&
                           CPlayerData::GetCardAmount(card.monster, card.border, card.isFoil, isDestiny) == 1;
        // Pushed for old cards as well, so that an entry means the same card here as in the rolled
        // lists.
        m_IsNewlList.push_back(isNew);
        if (isNew)
            CPlayerData::AddGlobalPointCache(NewCardGlobalPoints(card));
        m_TotalFameGet = SaturatingAdd(
            m_TotalFameGet, CPlayerData::GetCardFameAmount(card.monster, card.border, card.isFoil, isDestiny));
    }
}

void OpenPackCardScreen::DrawRolled(CardUI& card, int entry) const {
    card.ShowCard(RolledCard(entry), m_RolledIsDimensionCardList[entry]);
}

void OpenPackCardScreen::OpenSinglePackScreen() {
    for (int entry = 0; entry < RolledCount(); ++entry) {
        DrawRolled(*m_CardList[entry], entry);
        // Drawn now but left hidden; RevealAllFinalCard switches these on one after the other.
        DrawRolled(*m_AllEnterCardList[entry], entry);
        // The card objects are reused, and the last opening may have left them at the end of their
        // flip or exit.
        m_CardAnimList[entry]->Play("CardDefaultAnim");
        m_CardList[entry]->Object().SetActive(true);
    }
    SoundManager::PlayAudio("SFX_Popup");
    m_ScreenGrp->SetActive(true);
}

// Shows the grid instead of the wrapper. m_State stays at PackClosed until the reveal routine has
// dealt its cards, and OnPressButton ignores taps for that long.
void OpenPackCardScreen::OpenMultiPackScreen() {
    SetAllActive({m_PackImage, m_TapImage, m_SkipAllBtn}, false);
    // All cells are hidden first, because this opening may fill fewer of them than the last one.
    HideCards(m_MultiOpenAllCardList);
    SetAllActive(m_MultiOpenNewCardGrpList, false);
    m_ScreenGrp->SetActive(true);
    Start(RevealAllMultiPackCard());
}

void OpenPackCardScreen::StartCountUp() {
    m_StartLerpFameTotal = true;
    SoundManager::SetEnableSound_ExpIncrease(true);
}

// Also called by Collect when no count is running, so that the counting sound cannot outlast the
// reveal.
void OpenPackCardScreen::StopCountUp() {
    m_StartLerpFameTotal = false;
    SoundManager::SetEnableSound_ExpIncrease(false);
}

void OpenPackCardScreen::OnFrame() {
    if (!m_StartLerpFameTotal)
        return;
    // The plain timer is full after half a second and the doubled one after a whole second, so
    // both numbers climb at the same speed. With a total of 100, both labels show 50 after 0.25
    // seconds and 100 after 0.5, and then the doubled one goes on alone to 200.
    m_FameTotalTextLerpTimer += 2 * Time::Delta();
    m_FameTotalDoubleTextLerpTimer += Time::Delta();
    ShowFameTotals();
    // The slower timer decides. The labels were drawn just before, so the full totals are on
    // screen when the counting stops.
    if (m_FameTotalDoubleTextLerpTimer >= 1) {
        StopCountUp();
        m_State = EState::Collect;
    }
}

void OpenPackCardScreen::ShowFameTotals() {
    const auto total = static_cast<float>(m_TotalFameGet);
    // The last frame can push a timer past 1, and the clamp keeps the label from overshooting the
    // total.
    m_FameTotalLerp = RoundToInt(Clamp01(m_FameTotalTextLerpTimer) * total);
    m_FameTotalDoubleLerp = RoundToInt(Clamp01(m_FameTotalDoubleTextLerpTimer) * 2 * total);
    m_FameTotalText->SetText(Text::Number(m_FameTotalLerp));
    m_FameTotalDoubleText->SetText(Text::Number(m_FameTotalDoubleLerp));
}

void OpenPackCardScreen::GetDoubleFame() {
    // The flag is set in the same step as it is tested, so the advert's path and Collect cannot
    // double the total twice between them.
    if (!std::exchange(m_HasGetDoubleFame, true))
        m_TotalFameGet = SaturatingMultiply(m_TotalFameGet, 2);
}

void OpenPackCardScreen::OnPressWatchAd() {
    if (m_IsWatchingAd)
        return;
    SoundManager::GenericConfirm();
    // First, as the answer is queued at once and would be dropped without a listener.
    CEventManager::AddListener(this, &OpenPackCardScreen::OnFinishedCorvelWatchAd);
    AdManager::ShowAd(AdIndex::kDoubleFame);
    // Until the answer comes, which is up to a second after another advert's, the button looks busy and taps wait.
    m_IsWatchingAd = true;
    m_WatchAdLoadingBtnGrp->SetActive(true);
}

// Ends the wait whichever advert the answer is for, but goes on to collect just for the double
// fame one.
void OpenPackCardScreen::OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event) {
    CEventManager::RemoveListener(this, &OpenPackCardScreen::OnFinishedCorvelWatchAd);
    m_IsWatchingAd = false;
    m_WatchAdLoadingBtnGrp->SetActive(false);
    if (event.m_AdIndex != AdIndex::kDoubleFame)
        return;
    CorvelAnalytic::FinishWatchAdDoubleFame();
    // m_IsWatchingAd has to be false by now, or OnPressButton would return at once. If it refuses
    // for another reason, the state stays at Collect and the next tap pays.
    m_State = EState::Collect;
    OnPressButton();
}

// Gives the same sum before and after GetDoubleFame: a total of 120 gives 240 while it is
// undoubled, and once m_TotalFameGet itself is 240 it is returned as it is.
int OpenPackCardScreen::FameDue() const {
    if (m_HasPaidFame)
        return 0;
    return m_HasGetDoubleFame ? m_TotalFameGet : SaturatingMultiply(m_TotalFameGet, 2);
}

// Hands the fame out once per opening; a second call returns 0. The owed amount in CPlayerData
// goes to 0 in the same step, so the fame is not both paid and still owed.
int OpenPackCardScreen::TakeFameDue() {
    const int due = FameDue();
    m_HasPaidFame = true;
    CPlayerData::m_FameToCollect = 0;
    return due;
}

// The packs are spent already, and a player who leaves now may never see the end of this reveal.
void OpenPackCardScreen::OnSettleRewards(const CEventPlayer_SettleRewards&) {
    // The tutorial would take the fame for the end of the reveal. It makes up for missing fame by itself.
    if (IsShowing() && CPlayerData::m_HasFinishedTutorial)
        CEventManager::Instance()->OnNotify(CEventPlayer_AddFame(TakeFameDue(), false));
}

// Ends the reveal and pays. The total is doubled here whether or not an advert was watched.
void OpenPackCardScreen::Collect() {
    GetDoubleFame();
    StopCountUp();
    HideReveal();
    CEventManager::QueueEvent(CEventPlayer_AddFame(TakeFameDue(), false));
    // Gets the whole doubled total, even if OnSettleRewards has paid already and the event above
    // carries 0.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, m_TotalFameGet, false, true);
    ReportCollection();
    if (m_HasRolledArtifact)
        CEventManager::QueueEvent(CEventPlayer_RolledAncientArtifact(m_RolledArtifact));
    if (m_HasDimensionCard)
        CEventManager::QueueEvent(CEventPlayer_RolledDestinyCard());
}

} // namespace ff
