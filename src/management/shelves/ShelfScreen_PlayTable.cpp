// A play table's panel: its game, and buying it and its levels.
#include "management/shelves/ShelfScreen.h"

#include <fmt/format.h>

#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/Tables.h"
#include "management/shelves/ShelfRules.h"
#include "platform/Numeric.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/screens/HoldToRepeat.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {

namespace {

/// Seconds after which the events that are queued now have been delivered.
constexpr float kAfterEvents = 0.02f;

// Starts at Room4TableA and runs to the end of EShelfType, so the play tables must stay the last
// types of the enum. The result is the index into the table unlock prices.
int UnlockedTableCount() {
    int count = 0;
    for (int type = static_cast<int>(EShelfType::Room4TableA); type < kShelfTypeCount; ++type)
        count += InventoryBase::IsShelfUnlocked(static_cast<EShelfType>(type)) ? 1 : 0;
    return count;
}

} // namespace

// ---- The games

void ShelfScreen::EvaluateOfflineTimePassed(double timePassed) {
    Start(DelayEvaluateOfflineTimePassed(timePassed));
}

// Hands the whole absence to each listed table after the wait; the list is read then, not when the
// call was made.
Routine ShelfScreen::DelayEvaluateOfflineTimePassed(double timePassed) {
    // The players of a restored table need a moment to be seated again.
    constexpr float kSeatingDelay = 0.3f;
    co_await Wait(kSeatingDelay);
    for (ShelfSelector* table : m_PlayTableSelectorList)
        table->EvaluateOfflineTimePassed(timePassed);
}

// Caches the game length for the panel's countdown and fill bar. Whatever changes that length must
// lead to a call here, or the bar keeps dividing by the old one.
void ShelfScreen::EvaluatePlayTableTotalWaitTime() {
    m_PlayTableTotalWaitTime = ShelfSelector::GameLength();
}

void ShelfScreen::OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event) {
    if (!event.m_GetNewCard)
        EvaluatePlayTableTotalWaitTime();
}

// Tables outlast a reborn, so the room may open with chairs that customers must be able to reach.
void ShelfScreen::OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&) {
    // A level above 0 marks a table that was bought at some time. The refresh waits so that events
    // queued alongside this one are handled before the waypoints are rebuilt.
    if (CPlayerData::m_UnlockedRoom >= ShelfSelector::kPlayRoom &&
        std::ranges::any_of(CPlayerData::m_PlayTableLevelList, [](int level) { return level > 0; }))
        After(kAfterEvents, [] { WaypointEditor::Instance()->RefreshAllWaypointData(); });
}

// ---- Display

Routine ShelfScreen::DelayUpdateDPText() {
    // The points for a level are paid through a queued event, so reading the balance at once after
    // a purchase would still show the old amount.
    co_await Wait(kAfterEvents);
    m_DPText->SetText(std::to_string(CPlayerData::m_DestinyPoint) + " DP");
}

// Run this after each change of the table's level or unlock state: it sets the prices that
// MissingForPlayTable checks and OnPressUpgradePlayTableButton charges.
void ShelfScreen::UpdatePlayTableDataUI() {
    Start(DelayUpdateDPText());
    int& level = CPlayerData::m_PlayTableLevelList[m_PlayTableIndex];
    // Writes back to the player data through the reference. An unlocked table counts as level 1 at
    // least, so a stored 0 becomes 1, while a locked one keeps its level up to the maximum.
    level = std::min(m_IsShelfUnlocked ? std::max(level, 1) : level, kMaxPlayTableLevel);
    const PlayTableUpgradeCostData& price = m_PlayTableUpgradeCostData =
        PlayTableUpgradePrice(level, {m_PlayTableUpgradeCostMultiplier_Money, m_PlayTableUpgradeCostMultiplier_Fame,
                                      m_PlayTableUpgradeCostMultiplier_DP});

    const bool isMax = IsPlayTableAtMaxLevel();
    const auto unlessMax = [isMax](std::string text) { return isMax ? "-" : text; };
    m_PlayTableLevelText->SetText(Tr("Level") + (isMax ? " MAX" : " " + std::to_string(level)));
    m_PlayTableStorePointGainText->SetText("+" + std::to_string(level));
    m_PlayTableStorePointLevelUpAddText->SetText(unlessMax("+" + std::to_string(level + 1)));
    m_PlayTableUpgradeMoneyCostText->SetText(unlessMax(GameInstance::GetBigNumberValueString(price.money, false)));
    m_PlayTableUpgradeFameCostText->SetText(unlessMax(CountText(price.fame)));
    m_PlayTableUpgradeDPCostText->SetText(unlessMax(CountText(price.DP)));
    // Hides the whole destiny point entry, not just its number, for levels that cost none.
    m_PlayTableUpgradeDPCostText->Object().Parent()->SetActive(price.DP > 0);

    if (m_IsShelfUnlocked)
        return;
    // The price depends on how many tables are unlocked, not on which one is bought: with two
    // unlocked, entry 2 applies, and the first table costs entry 0.
    m_UnlockCost = Tables::Stock().m_PlayTableUnlockCost[UnlockedTableCount()];
    m_UnlockPlayTableCostText->SetText(PriceText(m_UnlockCost));
}

// A passed time of exactly 0 means that no game is running, and the waiting text then replaces the
// countdown.
void ShelfScreen::UpdatePlayTableTimeUI() {
    const float gameTime = CPlayerData::m_PlayTableTimePassedList[m_PlayTableIndex];
    m_PlayTableFillBar->m_FillAmount = gameTime / m_PlayTableTotalWaitTime;
    m_WaitingPlayerText->SetActive(gameTime == 0);
    m_PlayTableTimeText->Object().SetActive(gameTime != 0);

    // Whole seconds, rounded down and kept from going negative if the passed time exceeds the
    // length. With a length of 150 and 25.5 passed, 124.5 becomes 124, shown as 2 minutes and 4
    // seconds.
    const int left = std::max(TruncateToInt(m_PlayTableTotalWaitTime - gameTime), 0);
    const int minutes = left / kSecondsPerMinute;
    const int seconds = left % kSecondsPerMinute;
    const Text minutesPart = minutes > 0 ? Text::Number(minutes) + Tr("min") + " " : Text();
    m_PlayTableTimeText->SetText(minutesPart + Text::Number(seconds) + Tr("s"));
}

// ---- Buying

bool ShelfScreen::IsPlayTableAtMaxLevel() const {
    return CPlayerData::m_PlayTableLevelList[m_PlayTableIndex] >= kMaxPlayTableLevel;
}

// Checks coins, then fame, then destiny points, so a player short of several hears of the first
// alone. An empty result means that the level can be paid. MuteWhatCannotBePaid greys the upgrade
// button by the same test.
std::optional<int> ShelfScreen::MissingForPlayTable() const {
    if (!CPlayerData::m_CoinValue.IsMoreThanOrEqual(m_PlayTableUpgradeCostData.money))
        return CEventPlayer_NotEnoughCurrency::kCoins;
    if (CPlayerData::m_FamePoint < m_PlayTableUpgradeCostData.fame)
        return CEventPlayer_NotEnoughCurrency::kFame;
    if (CPlayerData::m_DestinyPoint < m_PlayTableUpgradeCostData.DP)
        return CEventPlayer_NotEnoughCurrency::kDestinyPoints;
    return std::nullopt;
}

void ShelfScreen::OnPressUpgradePlayTableButton() {
    constexpr int kLeaderboardPoints = 2'000;
    if (IsPlayTableAtMaxLevel())
        return;
    if (const auto missing = MissingForPlayTable()) {
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(*missing));
        // Ends the held press, so that it doesn't go on reporting the same shortage.
        m_PlayTableUpgradeHold->Cancel();
        return;
    }
    ShopGameMode::ShowTapVFX(m_PlaytableUpgradeBtn->Position());
    // Takes only the coins, and raises the level in the piece's shelf data. Fame, destiny points
    // and the table's own level follow here.
    PayForLevel(m_PlayTableUpgradeCostData.money, kLeaderboardPoints);
    CEventManager::QueueEvent(CEventPlayer_AddFame(-m_PlayTableUpgradeCostData.fame, true));
    CEventManager::QueueEvent(CEventPlayer_AddDP(-m_PlayTableUpgradeCostData.DP, true));
    ++CPlayerData::m_PlayTableLevelList[m_PlayTableIndex];
    // Has to follow the raise, as the next price is worked out from the new level.
    UpdatePlayTableDataUI();
    AnnounceLevel();
}

// TryUnlock has already set level 1 and refreshed the unlocked state, so the redraw shows the
// first upgrade price and leaves the unlock price alone.
void ShelfScreen::OnPressUnlockPlayTable() {
    constexpr int kLeaderboardPoints = 20'000;
    if (TryUnlock(kLeaderboardPoints))
        UpdatePlayTableDataUI();
}

} // namespace ff
