/*
 * Maps the player's state to the named texts of the cloud copy and back. One table pairs each key
 * with its groups, a writer and, for most keys, a restorer, which work directly on the game's
 * static data. Collect walks the table to write one group; Restore walks it to read a copy back,
 * then repairs the state and announces coins and fame. Summarize and SummarizeThisShop reduce a
 * copy and the running game to the same kind of summary and change neither.
 */
#include "backend/cloudsave/CloudFields.h"

#include "backend/calls/ServerText.h"
#include "backend/cloudsave/CloudText.h"
#include "core/events/CurrencyEvents.h"
#include "core/manager/GameLife.h"
#include "core/save/SaveRepair.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Numeric.h"
#include "platform/backend/Prices.h"
#include "platform/storage/Preferences.h"

#include <charconv>

namespace ff::cloud {
namespace {

constexpr int kLastChampionIndex = 500;
// The backend reads the gem power's level from the saved upgrade levels.
static_assert(static_cast<int>(EUpgradeType::DestinyExtraGem) == kGemPowerUpgrade);

struct Field {
    List<EGroup> groups;
    std::string key;
    std::function<std::string()> write;
    /// Gets the key's own text, and the whole answer for a value that spans two keys. Empty if the key isn't restored.
    std::function<void(std::string_view text, const KeyValues& data)> restore;
};

std::string_view TextOf(const KeyValues& data, std::string_view key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string_view() : found->second;
}

// Both lambdas hold a reference to value, and the table lives until the program ends, so value
// must be a static or live as long.
template <class T>
Field Plain(List<EGroup> groups, const char* key, T& value) {
    return {std::move(groups), key, [&value] { return Encode(value); },
            [&value](std::string_view text, const KeyValues&) { Decode(text, value); }};
}

template <class T>
Field Plain(EGroup group, const char* key, T& value) {
    return Plain(List<EGroup>{group}, key, value);
}

// Writes the entries up to and including lastIndex: 500 gives at most 501 entries, and a shorter
// list is written whole. The limit is copied when the table is built, so a later change to it has
// no effect. Restoring stays as in Plain.
Field Truncated(const char* key, List<int>& list, int lastIndex) {
    Field field = Plain(EGroup::Cards, key, list);
    field.write = [&list, lastIndex] {
        return Encode(List<int>(list.begin(), list.begin() + std::min(list.Count(), lastIndex + 1)));
    };
    return field;
}

// The key is still collected, but Restore skips a field whose restorer is empty.
Field WriteOnly(Field field) {
    field.restore = {};
    return field;
}

// Replace takes the copy's number even if it is smaller. KeepLarger takes it only if it is more
// than the player's.
enum class EMerge { Replace, KeepLarger };

/// A big number takes two keys.
void AddBigNumber(List<Field>& fields, EGroup group, const std::string& name, BigNumberValue& number, EMerge merge) {
    // The name is captured by copy, because the caller's string is a temporary that is gone by the
    // time a restore runs.
    const auto restore = [&number, name, merge](std::string_view mantissa, const KeyValues& data) {
        // Both halves are read before anything is assigned: "2" under the notation key and "1.5"
        // under the value key give 1.5 in notation 2. A missing notation counts as 0.
        const BigNumberValue read{static_cast<ENumberNotation>(IntOrZero(TextOf(data, name + "Notation"))),
                                  ParseFloat(mantissa).value_or(0)};
        // An empty mantissa leaves the number as it was, even under Replace.
        if (!mantissa.empty() && (merge == EMerge::Replace || read.IsMoreThan(number)))
            number = read;
    };
    // The notation has no restorer of its own. The value's restorer fetches it from the whole
    // answer, so a copy with the notation alone changes nothing.
    fields.push_back({{group}, name + "Notation", [&number] { return Encode(static_cast<int>(number.notation)); }});
    fields.push_back({{group}, name + "Value", [&number] { return Encode(number.value); }, restore});
}

// Belongs to two groups, so collecting either one writes it. Fractions are cut off: 75.9 seconds
// go out as 75.
Field TotalTimePassed() {
    return {{EGroup::Stamp, EGroup::Counters},
            "TotalTimePassed",
            [] { return Encode(TruncateToInt(GameLife::m_TotalTimePassed)); },
            [](std::string_view text, const KeyValues&) {
                // Without this check an empty text would set the time back to 0, as IntOrZero
                // gives 0 for it.
                if (!text.empty())
                    GameLife::m_TotalTimePassed = IntOrZero(text);
            }};
}

// The item type travels as its number, so renumbering EItemType would change what existing copies
// mean.
Field LoanedItem() {
    return {{EGroup::Visitors},
            "m_NPCLoanOweItemIndex",
            [] { return Encode(static_cast<int>(CPlayerData::m_NPCLoanOweItemIndex)); },
            [](std::string_view text, const KeyValues&) {
                if (!text.empty())
                    CPlayerData::m_NPCLoanOweItemIndex = static_cast<EItemType>(IntOrZero(text));
            }};
}

/// In whole seconds.
Field StockTimers() {
    Field field = Plain(EGroup::Stock, "m_StockTimerList", CPlayerData::m_StockTimerList);
    // Only the writer is replaced, so a timer at 12.7 is saved as 13 while restoring stays as in
    // Plain.
    field.write = [] {
        List<int> seconds;
        std::ranges::transform(CPlayerData::m_StockTimerList, std::back_inserter(seconds), RoundToInt);
        return Encode(seconds);
    };
    return field;
}

// Restore finds values by these keys, so a renamed key no longer picks up what was saved under the
// old name. A field with two groups, such as m_StorePoint, is sent with each of them.
List<Field> MakeFields() {
    using enum EGroup;
    using P = CPlayerData;
    List<Field> fields = {
        TotalTimePassed(),

        Plain(Important, "m_FamePoint", P::m_FamePoint),
        Plain(Important, "m_UnlockedRoom", P::m_UnlockedRoom),
        Plain(Important, "m_DailyBoostPowerupActivated", P::m_DailyBoostPowerupActivated),
        Plain(Important, "m_PackOpenCount", P::m_PackOpenCount),
        Plain(Important, "m_PackFoilOpenCount", P::m_PackFoilOpenCount),
        Plain(Important, kSavedRebornCount, P::m_RebornCount),
        Plain(Important, "m_DestinyPoint", P::m_DestinyPoint),
        Plain({Important, GhostCards}, "m_StorePoint", P::m_StorePoint),
        Plain(ToDo, "m_QuestToDoDataList", P::m_QuestToDoDataList),

        Plain(Visitors, "m_NPCLoanHasVisitedShop", P::m_NPCLoanHasVisitedShop),
        Plain(Visitors, "m_NPCLoanPackIntroDone", P::m_NPCLoanPackIntroDone),
        Plain(Visitors, "m_NPCIsItemLoaned", P::m_NPCIsItemLoaned),
        LoanedItem(),
        Plain(Visitors, "m_NPCLoanOweItemAmount", P::m_NPCLoanOweItemAmount),
        Plain(Visitors, "m_NPCLoanSuccessAmount", P::m_NPCLoanSuccessAmount),
        Plain(Visitors, "m_HasAncientArtifactTopL", P::m_HasAncientArtifactTopL),
        Plain(Visitors, "m_HasAncientArtifactTopR", P::m_HasAncientArtifactTopR),
        Plain(Visitors, "m_HasAncientArtifactBtmL", P::m_HasAncientArtifactBtmL),
        Plain(Visitors, "m_HasAncientArtifactBtmR", P::m_HasAncientArtifactBtmR),
        Plain(DestinyTutorial, "m_TutorialDestinyCardFinished", P::m_TutorialDestinyCardFinished),

        Truncated("m_CardCollectedList", P::m_CardCollectedList, GameInstance::m_CardIndexLimit),
        Truncated("m_CardCollectedDimensionList", P::m_CardCollectedDimensionList, GameInstance::m_CardIndexLimit),
        Truncated("m_CardCollectedChampionList", P::m_CardCollectedChampionList, kLastChampionIndex),
        Plain(Cards, "m_CollectionCardPackCountList", P::m_CollectionCardPackCountList),
        Plain(Cards, kSavedUpgradeLevels, P::m_UpgradeList),

        Plain(Stock, "m_StockCountList", P::m_StockCountList),
        Plain(Stock, "m_StockSoldList", P::m_StockSoldList),
        StockTimers(),

        Plain(Shelves, "m_IsShelfUnlocked", P::m_IsShelfUnlocked),
        Plain(Shelves, "m_IsStockProcessingList", P::m_IsStockProcessingList),
        Plain(Shelves, "m_ShelfInventoryData", P::m_ShelfInventoryData),

        Plain(Quests, "m_QuestLevelList", P::m_QuestLevelList),
        Plain(Quests, "m_SaleCardDataList", P::m_SaleCardDataList),

        Plain(PlayTables, "m_PlayTableLevelList", P::m_PlayTableLevelList),
        Plain(PlayTables, "m_PlayTableOccupiedIndexList", P::m_PlayTableOccupiedIndexList),
        Plain(PlayTables, "m_PlayTableChairReachedIndexList", P::m_PlayTableChairReachedIndexList),
        Plain(PlayTables, "m_PlayTableTimePassedList", P::m_PlayTableTimePassedList),
        Plain({PlayTables, GhostCards}, "m_GhostCardList", P::m_GhostCardList),
        Plain({PlayTables, GhostCards}, "m_GhostBlackCardList", P::m_GhostBlackCardList),
        Plain(PlayTables, "m_GhostCardDisplayedList", P::m_GhostCardDisplayedList),
        Plain(PlayTables, "m_TotalWatchAdCount", P::m_TotalWatchAdCount),

        // These two count the saves of one device.
        WriteOnly(Plain(Counters, "m_SaveIndex", P::m_SaveIndex)),
        WriteOnly(Plain(Counters, "m_SaveCycle", P::m_SaveCycle)),
        Plain(Counters, "m_TotalGameRoundTimeSecond", P::m_TotalGameRoundTimeSecond),
        // All the fame ever earned, which spending doesn't lower.
        Plain(Counters, "m_TotalFameAdd", P::m_TotalFameAdd),
        // The account's name comes from its profile. This one tells a player which shop a copy is.
        {{Counters}, "m_PlayerName", [] { return P::m_PlayerName; }},

        Plain(Tutorial, "m_TutorialIndex", P::m_TutorialIndex),
        Plain(Tutorial, "m_TutorialSubgroupIndex", P::m_TutorialSubgroupIndex),
        Plain(Tutorial, "FinishTutorial", P::m_HasFinishedTutorial),
    };
    // Coins follow the copy and the two records don't fall. In the same notation, with 900 here
    // and 400 in the copy, coins end at 400 but m_HighestSpendingReached stays at 900.
    AddBigNumber(fields, Important, "m_CoinValue", P::m_CoinValue, EMerge::Replace);
    AddBigNumber(fields, Counters, "m_HighestSpendingReached", P::m_HighestSpendingReached, EMerge::KeepLarger);
    AddBigNumber(fields, Counters, "m_TotalEarningForGlobalPoint", P::m_TotalEarningForGlobalPoint, EMerge::KeepLarger);
    return fields;
}

// The table is built on the first call and kept, so the returned reference stays valid between
// calls.
const List<Field>& Fields() {
    static const List<Field> fields = MakeFields();
    return fields;
}

} // namespace

KeyValues Collect(EGroup group) {
    KeyValues values;
    for (const Field& field : Fields()) {
        if (field.groups.Contains(group))
            values[field.key] = field.write();
    }
    return values;
}

// Lists the keys of the whole table, including those without a restorer. Some of these are still
// read from a copy: the notation keys by their value's restorer, and m_PlayerName by Summarize.
Strings RestoredKeys() {
    Strings keys;
    std::ranges::transform(Fields(), std::back_inserter(keys), &Field::key);
    return keys;
}

// Keys that the copy lacks leave the player's state as it is, so a partial copy can be restored
// too.
void Restore(const KeyValues& data) {
    for (const Field& field : Fields()) {
        if (field.restore && data.contains(field.key))
            field.restore(TextOf(data, field.key), data);
    }
    // The repair comes after the last field and before the events, so that it sees the complete
    // state and the events carry the repaired amounts.
    RepairPlayerState();

    // The doubled "Value" is right: AddBigNumber appends it to the name m_CoinValue. Without a
    // mantissa the coins weren't restored, so there is nothing to announce.
    if (!TextOf(data, "m_CoinValueValue").empty())
        CEventManager::QueueEvent(CEventPlayer_SetCoin(CPlayerData::m_CoinValue));
    if (!TextOf(data, "m_FamePoint").empty())
        CEventManager::QueueEvent(CEventPlayer_SetFame(CPlayerData::m_FamePoint));
    // Only the exact text "True" sets the preference, and no other text clears it.
    if (TextOf(data, "FinishTutorial") == "True")
        Preferences::SetInt(GameLife::kFinishedTutorialKey, 1);
}

// Reads 64 bits, where ParseInt stops at int. The whole text must be the number: an empty text, a
// leading blank or trailing characters give 0.
std::int64_t WholeOrZero(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    return problem == std::errc() && stop == end ? number : 0;
}

// Reads the copy without applying it. Missing keys give an empty name and zeros, so even an empty
// copy has a summary.
ShopSummary Summarize(const KeyValues& copy) {
    ShopSummary summary;
    summary.name = TextOf(copy, "m_PlayerName");
    summary.fame = IntOrZero(TextOf(copy, "m_FamePoint"));
    summary.coins = {static_cast<ENumberNotation>(IntOrZero(TextOf(copy, "m_CoinValueNotation"))),
                     ParseFloat(TextOf(copy, "m_CoinValueValue")).value_or(0)};
    for (const char* album : {"m_CardCollectedList", "m_CardCollectedDimensionList"}) {
        List<int> counts;
        Decode(TextOf(copy, album), counts);
        // Counts different cards, not copies of them: counts of 3, 0 and 1 add 2.
        summary.cards += static_cast<int>(std::ranges::count_if(counts, [](int count) { return count > 0; }));
    }
    summary.savedAt = WholeOrZero(TextOf(copy, kSavedAtKey));
    return summary;
}

ShopSummary SummarizeThisShop() {
    using P = CPlayerData;
    // Cut down to whole seconds, the unit in which savedAt is counted here.
    const auto savedAt = std::chrono::floor<std::chrono::seconds>(P::m_LastLocalExitTime).time_since_epoch();
    return {P::m_PlayerName, P::m_FamePoint, P::m_CoinValue,
            P::GetCardCollectedAmount(false) + P::GetCardCollectedAmount(true), savedAt.count()};
}

} // namespace ff::cloud
