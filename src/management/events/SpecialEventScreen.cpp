/*
 * Takes one event from login to settlement. The loaded login data, or a later event if the
 * tutorial was still unfinished, leads to Init, which joins the event, restores points and claims
 * from the player's state and draws the panel. Opening the panel brings the day and the end up to
 * date. Once the time is up and the earned milestones are claimed, a Finish report goes out, and
 * its successful answer closes the panel and clears the shop floor.
 */
#include "management/events/SpecialEventScreen.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/behaviours/TimeCountdown.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/manager/GameLife.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

namespace {

/// Where the player state keeps the event's badge.
constexpr int kSpecialEventBadgeSlot = 4;

int Today() {
    return EventDay(GameLife::m_DayTimeTillSpecialEventStart, GameLife::m_TimeTillSpecialEventStart);
}

bool IsTimeUp() {
    return GameLife::m_TimeTillSpecialEventEnd <= 0;
}

} // namespace

// ---- Starting

void SpecialEventScreen::AddMilestone(const Milestone& milestone) {
    // The three lists share one index, the milestone's, so they must grow together. The label,
    // lock and tick lists need an entry for each milestone too, since the loops below run to this
    // list's count.
    m_MilestoneList.push_back(milestone);
    m_RewardRequirementAmountList.push_back(milestone.cardsRequired);
    m_IsGemReward.push_back(milestone.gems > 0);
}

void SpecialEventScreen::OnCreated() {
    // The button and the decoration stay hidden until Init finds the event active and started.
    ShowOnFloor(false);
}

void SpecialEventScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &SpecialEventScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &SpecialEventScreen::OnShopReady<CEventPlayer_FinishHideLoadingScreen>);
    CEventManager::ListenWhileActive(this, &SpecialEventScreen::OnShopReady<CEventPlayer_TutorialFinished>);
    CEventManager::ListenWhileActive(this, &SpecialEventScreen::OnAddGem);
    CEventManager::ListenWhileActive(this, &SpecialEventScreen::OnChangeScene);
}

void SpecialEventScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    if (CPlayerData::m_HasFinishedTutorial)
        Init();
}

// Makes up for the login data that arrived during the tutorial, when OnFinishPlayfabDataLoading
// does nothing. It is called both when the loading screen goes and when the tutorial ends, so
// m_HasInit keeps the second call from starting the customers again.
void SpecialEventScreen::InitIfOverdue() {
    if (!m_HasInit && CPlayerData::m_HasFinishedTutorial && PlayFabLogin::m_FinishedAllDataLoading)
        Init();
}

void SpecialEventScreen::Init() {
    // Set before the id is compared, so that a screen whose event is not the active one is not
    // tried again either.
    m_HasInit = true;
    if (m_EventScreenIndex != PlayFabLogin::m_ActiveSpecialEventID)
        return;
    // The active event need not be the backend's current one. In that case it is drawn but not
    // joined: m_EventIndex stays kNone, and OnOpenScreen refuses to open the panel.
    if (m_EventScreenIndex == PlayFabLogin::m_ServerCurrentSpecialEventID)
        Join();

    for (int index = 0; index < m_MilestoneList.Count(); ++index)
        m_RewardRequirementTextList[index]->SetText(Text::Number(m_RewardRequirementAmountList[index]));
    // Needs the points that Join has just restored. ShowClaimed in turn needs the cards counted
    // here.
    EvaluateCardCount();
    ShowLocks();
    ShowClaimed();
    ShowTimeLeft();
    if (m_IsEventEnded)
        EvaluateClaimedAllReward();
    else if (m_IsEventStarted && m_EventIndex != SpecialEventId::kGemGala)
        m_CustomerManager->StartSpecialEvent(m_EventIndex, this);
    ShowOnFloor(m_IsEventActive && m_IsEventStarted);
}

void SpecialEventScreen::Join() {
    m_EventIndex = m_EventScreenIndex;
    // Another index in the player's state means that the stored points and claims belong to an
    // earlier event. They are zeroed before they are read below, and the joining is reported just
    // this once, as the index matches at the next login.
    if (CPlayerData::m_CurrentSpecialEventIndex != m_EventIndex) {
        CPlayerData::m_EventPoint1 = CPlayerData::m_EventPoint2 = 0;
        CPlayerData::m_CurrentSpecialEventIndex = m_EventIndex;
        Report(ESpecialEventStep::Join, m_EventIndex);
        CEventManager::Instance()->OnNotify(CEventPlayer_ShowBottomNotification(kSpecialEventBadgeSlot, true));
    }
    m_IsEventActive = true;
    m_GemSpentAmount = CPlayerData::m_EventPoint1;
    m_GoalClaimedIndex = CPlayerData::m_EventPoint2;
    if (GameLife::m_TimeTillSpecialEventStart <= 0) {
        m_IsEventStarted = true;
        m_DayPassed = Today();
    }
    // An end once noticed stays, whatever the timer says later.
    m_IsEventEnded |= IsTimeUp();
}

RequestId SpecialEventScreen::Report(ESpecialEventStep step, int value, bool showsOverlay) {
    return PlayFabLogin::Server_SpecialEventDataUpdate(value, static_cast<int>(step), showsOverlay);
}

// ---- Ending

void SpecialEventScreen::EvaluateClaimedAllReward() {
    if (!m_IsEventEnded)
        return;
    // The grant for the Finish step makes these two equal, so equality means that this event has
    // been paid out.
    const bool isSettled = CPlayerData::m_CurrentSpecialEventIndex == CPlayerData::m_LastSpecialEventIndex;
    if (isSettled || PlayFabLogin::m_ServerCurrentSpecialEventID == SpecialEventId::kNone) {
        m_IsEventActive = false;
        OnCloseScreen();
        ShowOnFloor(false);
        return;
    }
    // Counts the milestones reached, whether claimed or not. With requirements of 5, 10 and 20, 12
    // cards have earned two, so the end page waits until two are claimed.
    const auto isEarned = [this](int required) { return m_GemCardAmount >= required; };
    if (m_GoalClaimedIndex >= std::ranges::count_if(m_RewardRequirementAmountList, isEarned))
        EvaluateShowEventEndPage();
}

void SpecialEventScreen::EvaluateShowEventEndPage() {
    // Cards that convert to gems wait for the player to confirm on the end page. With no cards, or
    // in an event that does not count gems, there is nothing to show and the event is settled at
    // once with 0.
    if (m_GemCardAmount > 0 && CountsGems()) {
        // This figure is only for display. What is paid is the amount in the backend's answer.
        const int gems = m_GemCardAmount * Prices::Get().SpecialEvent(m_EventIndex).gemsPerCard;
        m_EventEndedRewardAmountText->SetText("X " + Text::Number(gems));
        m_EventEndScreenGroup->SetActive(true);
        // The base's version is called on purpose: this class's own would hide the group just
        // shown and come back here through EvaluateClaimedAllReward.
        if (!m_IsScreenOpen)
            ModalScreen::OnOpenScreen();
    } else {
        m_IsEventActive = false;
        OnCloseScreen();
        Settle(0, false);
    }
}

void SpecialEventScreen::OnPressCloseEventEndScreen() {
    SoundManager::GenericConfirm();
    // The points are sent, not the cards or the gems shown.
    Settle(m_GemSpentAmount, true);
}

void SpecialEventScreen::Settle(int pointsToConvert, bool showsOverlay) {
    AwaitAnswer(Report(ESpecialEventStep::Finish, pointsToConvert, showsOverlay), this,
                &SpecialEventScreen::OnSpecialEventEndCallback);
}

void SpecialEventScreen::OnSpecialEventEndCallback(const CFabEvent_SpecialEventUpdateCallback& answer) {
    // After a failure nothing is changed here, so the event remains unsettled and Finish can be
    // sent again.
    if (!answer.m_IsSuccess)
        return;
    // The gems and the settling come with the answer itself.
    if (CountsGems())
        ShowGems(answer.m_ValueReturned);
    OnCloseScreen();
    ShowOnFloor(false);
}

// ---- The panel

void SpecialEventScreen::OnOpenScreen() {
    // Until Join has run, m_EventIndex is kNone and the panel stays shut.
    if (m_EventScreenIndex != m_EventIndex)
        return;
    m_EventEndScreenGroup->SetActive(false);
    m_ErrorTextGrp->SetActive(false);
    m_DayPassed = Today();
    m_IsEventEnded |= IsTimeUp();
    CEventManager::Instance()->OnNotify(CEventPlayer_ShowBottomNotification(kSpecialEventBadgeSlot, false));
    m_NotificationGrp->SetActive(false);
    // Locks only ever open as the days pass, so they are redrawn only when the day is later than
    // the one ShowLocks last drew.
    if (m_DayPassed > m_LastDayPassed)
        ShowLocks();
    EvaluateCardCount();
    ShowClaimed();
    ShowTimeLeft();
    ModalScreen::OnOpenScreen();
    // Comes last because it may close the panel again or put the end page on it. Any earlier, the
    // opening steps above would undo that.
    EvaluateClaimedAllReward();
}

void SpecialEventScreen::OnCloseScreen() {
    ModalScreen::OnCloseScreen();
    m_EventEndScreenGroup->SetActive(false);
}

void SpecialEventScreen::OnPressGoToShop() {
    ShopGameMode::Instance()->OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
    OnCloseScreen();
}

void SpecialEventScreen::ShowOnFloor(bool isShown) {
    m_SpecialEventBtn->SetActive(isShown);
    m_SpecialEventShopDeco->SetActive(isShown);
    // The badge follows the player's state, so one that has been looked at does not return when
    // the button is shown again.
    m_NotificationGrp->SetActive(isShown && CPlayerData::m_ShowBottomButtonNotification[kSpecialEventBadgeSlot]);
}

void SpecialEventScreen::ShowTimeLeft() {
    const bool isRunning = m_IsEventStarted && !m_IsEventEnded;
    m_EventEndedText->SetActive(m_IsEventEnded);
    m_EventCountdownTimer->Object().SetActive(isRunning);
    if (isRunning) {
        // A countdown shows its time from its first tick, so that is brought forward.
        m_EventCountdownTimer->StartCountdown(GameLife::m_TimeTillSpecialEventEnd + 1);
        m_EventCountdownTimer->RunTimer(1);
    }
}

void SpecialEventScreen::EvaluateCardCount() {
    // Whole cards only: 250 points at 100 a card make 2, and the other 50 stay in the points
    // towards the next. The price is looked up by m_EventScreenIndex, because Init also comes here
    // for an event that was not joined.
    m_GemCardAmount = m_GemSpentAmount / Prices::Get().SpecialEvent(m_EventScreenIndex).pointsPerCard;
    m_GemCardAmountText->SetText("X " + Text::Number(m_GemCardAmount));
    // The last milestone is the full bar, so 30 cards of 40 fill 0.75 and more than 40 stay at 1.
    // There must be at least one milestone.
    m_FillImage->m_FillAmount =
        Clamp01(static_cast<float>(m_GemCardAmount) / static_cast<float>(m_RewardRequirementAmountList.back()));
}

void SpecialEventScreen::ShowLocks() {
    m_LastDayPassed = m_DayPassed;
    for (int index = 0; index < m_MilestoneList.Count(); ++index) {
        // Day 0 already opens the first milestone; on day 2, indices 0 to 2 are open.
        m_LockImageList[index]->SetActive(index > m_DayPassed);
        m_RewardAmountTextList[index]->Object().SetActive(index <= m_DayPassed);
    }
}

void SpecialEventScreen::ShowClaimed() {
    const int next = m_GoalClaimedIndex;
    for (int index = 0; index < m_MilestoneList.Count(); ++index)
        m_TickImageList[index]->SetActive(index < next);

    // Once the last milestone is claimed, next equals the count and is no index. This flag then
    // guards the list accesses below.
    const bool isNextOpen = m_MilestoneList.HasIndex(next) && next <= m_DayPassed;
    SetAllActive({m_ArrowGrp1, m_ArrowGrp2}, isNextOpen);
    m_ClaimRewardBtn->SetActive(isNextOpen && m_GemCardAmount >= m_RewardRequirementAmountList[next]);
    if (isNextOpen) {
        m_ArrowGrp1->SetPosition(m_RewardAmountTextList[next]->Object().Position());
        m_ArrowGrp2->SetPosition(m_RewardRequirementTextList[next]->Object().Position());
        m_ClaimRewardBtn->SetPosition(m_ClaimRewardBtnPosList[next]->Position());
    }
}

} // namespace ff
