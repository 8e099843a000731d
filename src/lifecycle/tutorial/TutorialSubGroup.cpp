/*
 * Runs one step of the tutorial from its showing to its end. Init gives the step its manager and
 * index and must come first, since hiding, recording and moving on all use them. ShowGroup opens
 * the step's screens, activates its object and records the progress; OnActivated then subscribes
 * to the events that the step's flags ask for. An awaited event, the timer, the polled condition
 * or the guide's button leads to GoNext, which hides the object before it asks the manager for the
 * next group.
 */
#include "lifecycle/tutorial/TutorialSubGroup.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "cards/packs/OpenPackScreen.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/naming/StartPlayerNameScreen.h"
#include "lifecycle/tutorial/TutorialManager.h"
#include "management/upgrades/UpgradeScreen.h"
#include "management/upgrades/UpgradeUI.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"

#include <algorithm>

namespace ff {
namespace {

// A reference, so that OpenScreens can raise the count in place, while OnSoldBasicPack just reads
// it.
int& BasicCollectionPacks() {
    return CPlayerData::m_CollectionCardPackCountList[0];
}

} // namespace

// ---- Showing and hiding

void TutorialSubGroup::Init(TutorialManager* tutorialManager, int index) {
    // Both are set before HideGroup, which reports them to the analytics if the object is still
    // shown.
    m_TutorialManager = tutorialManager;
    m_SubGroupIndex = index;
    HideGroup();
}

void TutorialSubGroup::ShowGroup() {
    // The variants are switched only if both lists are filled. A step with just one of them leaves
    // its objects as they are.
    if (!m_NoneOffsetUIObjectGroup.empty() && !m_OffsetUIObjectGroup.empty()) {
        SetAllActive(m_NoneOffsetUIObjectGroup, !CPlayerData::m_EnableTopUIOffset);
        SetAllActive(m_OffsetUIObjectGroup, CPlayerData::m_EnableTopUIOffset);
    }
    OpenScreens();
    // Offline, a step with the name screen is passed over here, before its object is activated and
    // before its index is recorded.
    if (m_StartPlayerNameScreen && !GameInstance::m_IsOnline) {
        GoNext();
        return;
    }
    if (m_CameraFocusObject)
        m_TutorialManager->m_Camera->SetViewObject(m_CameraFocusObject, GameCameraMovement::kUsualView, false);
    if (m_ShowObjectWhenStart)
        m_ShowObjectWhenStart->SetActive(true);
    Object().SetActive(true);
    RecordProgress();
    // Comes last because a rule may call GoNext at once. With the progress recorded first, the
    // analytics get this step's start before its end, and this index can't overwrite one that a
    // following step records.
    ApplyNumberedRules();
}

void TutorialSubGroup::OpenScreens() {
    if (m_OpenScreen && !m_OpenScreen->m_IsScreenOpen)
        m_OpenScreen->OpenScreen();
    if (m_OpenShelfScreen)
        m_OpenShelfScreen->OnPressShelf();
    if (m_OpenPackScreen) {
        // Fills up to one pack and no further: 0 becomes 1, and 3 stays 3. The screen opens and
        // counts its packs only after this, so that it finds the one just given.
        BasicCollectionPacks() = std::max(BasicCollectionPacks(), 1);
        if (!m_OpenPackScreen->m_IsScreenOpen)
            m_OpenPackScreen->OpenScreen();
        m_OpenPackScreen->EvaluateCardPackAmountUI();
    }
    if (m_StartPlayerNameScreen && !m_StartPlayerNameScreen->m_IsScreenOpen)
        m_StartPlayerNameScreen->OpenScreen();
}

void TutorialSubGroup::RecordProgress() const {
    // Set before the two saves below, so that they run with the new index in place.
    CPlayerData::m_TutorialSubgroupIndex = m_SubGroupIndex;
    CorvelAnalytic::StartTutorial(m_TutorialManager->m_TutorialIndex, m_SubGroupIndex);
    PlayFabSaveData::SaveTutorialData();
    CGameManager::Instance()->SaveGameData(true);
}

// Deals with two steps whose upgrade the player may own already. In the first, any supply level
// above 0 moves on. In the second, level 2 moves on, while a player below it who is short of fame
// is granted some. With 12 fame, the queued event carries the whole 15, not the missing 3; with 15
// or more, nothing is queued.
void TutorialSubGroup::ApplyNumberedRules() {
    constexpr int kSecondSupplyFame = 15;
    const int part = m_TutorialManager->m_TutorialIndex;
    const int supplyLevel = CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply];
    if (part == tutorial::kPreparing && m_SubGroupIndex == tutorial::kBuySupplyStep && supplyLevel > 0) {
        GoNext();
    } else if (part == tutorial::kTrading && m_SubGroupIndex == tutorial::kSecondSupplyStep) {
        if (supplyLevel >= 2)
            GoNext();
        else if (CPlayerData::m_FamePoint < kSecondSupplyFame)
            CEventManager::QueueEvent(CEventPlayer_AddFame(kSecondSupplyFame, true));
    }
}

void TutorialSubGroup::HideGroup() {
    // Asked before the object is deactivated, so that hiding a group that is already hidden, as
    // Init may do, reports no end.
    if (Object().IsShown())
        CorvelAnalytic::EndTutorial(m_TutorialManager->m_TutorialIndex, m_SubGroupIndex);
    if (m_HideObjectWhenEnd)
        m_HideObjectWhenEnd->SetActive(false);
    Object().SetActive(false);
}

// ---- Moving on

template <class Event>
void TutorialSubGroup::OnAwaitedEvent(const Event&) {
    GoNext();
}

// Each event type gets its own instance of OnAwaitedEvent. That handler ignores what the event
// carries, so the first one to arrive ends the step.
template <class Event>
void TutorialSubGroup::GoNextOn(bool isWanted) {
    if (isWanted)
        CEventManager::ListenWhileActive(this, &TutorialSubGroup::OnAwaitedEvent<Event>);
}

// The flags are read only here: one that is changed while the step is showing has no effect until
// the object is activated again.
void TutorialSubGroup::OnActivated() {
    ListedComponent::OnActivated();
    GoNextOn<CEventPlayer_OnOpenUpgradeScreen>(m_GoNextAfterPressUpgradeScreen);
    GoNextOn<CEventPlayer_OnCloseUpgradeScreen>(m_GoNextAfterCloseUpgradeScreen);
    GoNextOn<CEventPlayer_OnOpenRestockScreen>(m_GoNextAfterPressRestockScreen);
    GoNextOn<CEventPlayer_OnCloseRestockScreen>(m_GoNextAfterCloseRestockScreen);
    GoNextOn<CEventPlayer_ReduceCoin>(m_GoNextAfterReduceMoney);
    GoNextOn<CEventPlayer_OnOpenInventoryScreen>(m_GoNextAfterPressInventoryScreen);
    GoNextOn<CEventPlayer_OnCloseInventoryScreen>(m_GoNextAfterCloseInventoryScreen);
    GoNextOn<CEventPlayer_OnOpenCollectiblePackScreen>(m_GoNextAfterPressOpenCollectiblePackScreen);
    GoNextOn<CEventPlayer_OnCloseCollectiblePackScreen>(m_GoNextAfterCloseOpenCollectiblePackScreen);
    GoNextOn<CEventPlayer_AddFame>(m_GoNextAfterEarnFame);
    GoNextOn<CEventPlayer_ShopUpgraded>(m_GoNextAfterUpgrade);
    GoNextOn<CEventPlayer_ShelfAmountUpdated>(m_GoNextAfterAddItemToShelf);
    GoNextOn<CEventPlayer_ShelfUpgraded>(m_GoNextAfterUpgradeShelf);
    GoNextOn<CEventPlayer_OnCloseRenameShopScreen>(m_GoNextAfterCloseNameScreen);
    // Nothing is earned while a step waits for a purchase, so one that can't be paid would hold the player for ever.
    GoNextOn<CEventPlayer_NotEnoughCurrency>(m_GoNextAfterReduceMoney || m_GoNextAfterUpgrade ||
                                             m_GoNextAfterUpgradeShelf);
    if (m_GoNextAfterGetTargetBasicPack) {
        CEventManager::ListenWhileActive(this, &TutorialSubGroup::OnStockUpdated);
        // Drawn now as well as in the handler, so that the bar has the current count before the
        // first event comes.
        UpdateFillBarStock();
    }
    if (m_GoNextAfterSoldBasicPack) {
        CEventManager::ListenWhileActive(this, &TutorialSubGroup::OnSoldBasicPack);
        UpdateFillBarCardSold();
    }
}

bool TutorialSubGroup::IsOnHold() const {
    const ModalScreen* settings = m_TutorialManager->m_Settings;
    return settings && settings->m_IsScreenOpen;
}

// The hold stops the timer and the polled condition, but not the awaited events, which don't pass
// through here.
void TutorialSubGroup::OnFrame() {
    if (IsOnHold())
        return;
    // The screen binds its rows anew whenever it opens or an upgrade is bought.
    if (m_UpgradeScreen && m_UpgradeScreen->m_ActiveUpgradeUIList.HasIndex(m_UpgradeScreenParentIndex)) {
        const UpgradeUI& row = *m_UpgradeScreen->m_ActiveUpgradeUIList[m_UpgradeScreenParentIndex];
        // Overwrites the first cue, so a step with an upgrade screen and a row index needs at
        // least one entry in m_Cues.
        m_Cues[0].target = row.m_BtnGrp;
        m_Cues[0].lit = row.Object();
    }
    m_Timer += Time::Delta();
    // A limit of 0 ends the step in its first frame that isn't on hold; the default of -1 leaves
    // the timer out.
    if ((m_GoNextAfterTime >= 0 && m_Timer >= m_GoNextAfterTime) || (m_GoNextWhen && m_GoNextWhen()))
        GoNext();
}

void TutorialSubGroup::OnPressGoNextButton(bool playSound) {
    if (playSound)
        SoundManager::GenericConfirm();
    GoNext();
}

void TutorialSubGroup::OnStockUpdated(const CEventPlayer_StockUpdated&) {
    if (m_TargetBasicPackCount <= 0)
        return;
    UpdateFillBarStock();
    // The step ends by its own target, whereas the bar counts towards kPackGoal. The two agree as
    // long as the target keeps its default.
    if (CPlayerData::m_StockCountList[EItemType::BasicCardPack] >= m_TargetBasicPackCount)
        GoNext();
}

// The coin event only gives the moment to look, and its amount isn't read. The bar follows the
// packs sold, but the step ends by the collection packs owned.
void TutorialSubGroup::OnSoldBasicPack(const CEventPlayer_AddCoin&) {
    UpdateFillBarCardSold();
    if (BasicCollectionPacks() > 0)
        GoNext();
}

void TutorialSubGroup::GoNext() {
    // Cleared so that the same step, if shown again, counts from zero.
    m_Timer = 0;
    HideGroup();
    m_TutorialManager->GoNextGroup(m_SubGroupIndex, m_UnhideObjectIndex);
}

// ---- The bar

void TutorialSubGroup::UpdateFillBarStock() {
    UpdateFillBar(CPlayerData::m_StockCountList[EItemType::BasicCardPack]);
}

void TutorialSubGroup::UpdateFillBarCardSold() {
    UpdateFillBar(CPlayerData::m_StockSoldList[EItemType::BasicCardPack]);
}

void TutorialSubGroup::UpdateFillBar(int count) {
    // Only the bar is checked, so a step that has one needs its label too.
    if (!m_FillBar)
        return;
    // Keeps the bar from falling: once it has shown 5, a count of 3 still shows 5.
    m_FillAmount = std::max(m_FillAmount, count);
    m_FillText->SetText(Text::Number(m_FillAmount) + "/" + Text::Number(tutorial::kPackGoal));
    m_FillBar->m_FillAmount = static_cast<float>(m_FillAmount) / tutorial::kPackGoal;
}

} // namespace ff
