// What comes for a tap: boosts, quests, targets, the daily reward and the shop bell.

#include "bot/Bot.h"

#include "bot/Judgement.h"
#include "core/state/CPlayerData.h"
#include "management/quests/QuestScreen.h"
#include "management/quests/QuestUI.h"
#include "management/quests/TargetTodoUI.h"
#include "services/boosts/WatchAdScreen.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff::bot {
namespace {

// The count has to reach the amount: 30 of 30 is due, 29 is not. A target already claimed is never
// due.
bool IsDue(const QuestToDoData& target) {
    return !target.hasClaimedReward && static_cast<float>(target.currentCount) >= target.targetAmount;
}

// Gives the first shown row that isn't barred from claiming, or null once none is left, which is
// what ends the loop in ClaimQuests.
const SceneObject* DueQuestButton(const QuestScreen& screen) {
    for (const QuestUI* row : screen.Object().GetAllBelow<QuestUI>())
        if (row->Object().IsShown() && !row->m_BtnCannotClaimImage->IsShown())
            return row->Object().Find("Claim");
    return nullptr;
}

} // namespace

void Bot::TakeBoosts() {
    // Each boost asks first, and Express says no when no order is on its way.
    const auto take = [&](std::string_view boost) {
        // True means the boost was taken: either its start button was tapped, or no refusal was
        // there to dismiss. A boost out of reach, or one answered by NothingToDo, gives false.
        return m_Hands.TapIfThere(boost) && (m_Hands.TapIfThere("Take/Start") || !m_Hands.TapIfThere("NothingToDo/Ok"));
    };
    for (const std::string_view boost : {"Boosts/Customers", "Boosts/Restock", "Boosts/Gems", "MegaBlast"})
        take(boost);
    // Worked out before the tap, so that the sum booked rests on the state in which the boost was
    // taken.
    const BigNumberValue gift =
        MoneyBoostAmount(CPlayerData::m_HighestSpendingReached, CPlayerData::GetMoneyBoostMinimum());
    if (take("Boosts/Coins"))
        BookAs(m_Visit.gifts, Plain(gift));
}

void Bot::ClaimQuests() {
    constexpr double kSecondsForTheServer = 0.5;
    const QuestScreen& screen = *ShopGameMode::Instance()->m_QuestScreen;
    const auto& targets = CPlayerData::m_QuestToDoDataList;
    if (!screen.m_NotificationGrp->IsShown() && std::ranges::none_of(targets, IsDue))
        return;
    m_Hands.Tap("BottomBar/Quests");
    // The rows are searched afresh for every claim. Without the wait, a row whose claim is still
    // under way could be tapped again.
    while (HasTimeLeft() && DueQuestButton(screen)) {
        m_Hands.TapInList(*DueQuestButton(screen));
        m_Game.Wait(kSecondsForTheServer);
    }
    // A target and its row in m_TargetTodoUIList share one index.
    for (int index = 0; index < targets.Count(); ++index) {
        if (!IsDue(targets[index]))
            continue;
        // Read before the tap, so that the booked reward is that of the target claimed, whatever
        // the claim does to the list.
        const double reward = Plain(targets[index].rewardGold);
        m_Hands.TapInList(*screen.m_TargetTodoUIList[index]->m_ButtonGrp->Find("Claim"));
        BookAs(m_Visit.gifts, reward);
    }
}

void Bot::ClaimDailyReward() {
    if (m_Hands.TapIfThere("Features/DailyReward"))
        m_Hands.Tap("Body/Claim");
}

void Bot::ClaimEventReward() {
    constexpr double kSecondsForTheGift = 2;
    if (m_Hands.TapIfThere("Features/SpecialEvent") &&
        (m_Hands.TapIfThere("Calendar/Claim") || m_Hands.TapIfThere("EndPage/Collect")))
        m_Game.Wait(kSecondsForTheGift);
}

// A few rings of the bell, and then a while of just looking on.
void Bot::WatchTheShop() {
    constexpr int kRings = 8;
    constexpr double kSecondsLookingOn = 20;
    for (int ring = 0; ring < kRings; ++ring)
        m_Hands.TapIfThere("CallCustomer");
    // Never waits past the end of the visit: 400 seconds in it waits 20, at 590 it waits 10, and
    // after 600 not at all.
    m_Game.Wait(std::clamp(kVisitSeconds - SecondsIntoVisit(), 0.0, kSecondsLookingOn));
}

} // namespace ff::bot
