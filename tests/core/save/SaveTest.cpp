/*
 * Sends whole save records and the live player state through encoding, writing, reading back and
 * propagation, and checks what survives. Scramble and ScrambledRecord build a repeatable record
 * with varied contents for the format tests, while the SaveTest fixture points storage at a
 * temporary folder and starts from default data. Saving takes its values from static state, so a
 * test sets that state, calls SaveGameData, then reloads through LoadAfresh, which puts defaults
 * in place before loading and propagating.
 */
#include "core/save/CGameData.h"
#include "core/save/CNetworkData.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveFormat.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/data/nrbf/Nrbf.h"
#include "platform/storage/DataFolder.h"
#include "playtest/TempFolder.h"

#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <set>

namespace ff {
namespace {

using State = CPlayerData;

/// Gives every number, flag and text inside a value a value of its own.
template <class T>
void Scramble(T& value, int& counter) {
    ++counter;
    // bool is arithmetic too, so it has to be caught before the next branch, where each nonzero
    // counter would cast to true.
    if constexpr (std::is_same_v<T, bool>) {
        value = counter % 3 != 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(counter);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = "Lädchen " + std::to_string(counter);
    } else if constexpr (std::is_same_v<T, UtcTime>) {
        value = UtcTime(std::chrono::microseconds(1'800'000'000'123'456));
    } else if constexpr (SavedCompound<T>) {
        SavedType<T>::Visit(value, [&](std::string_view, auto& member) { Scramble(member, counter); });
    } else {
        value.clear();
        // The element is scrambled in the body and pushed in the loop's step, so each of the three
        // is stored after the counter has moved on.
        for (typename T::value_type item{}; value.Count() < 3; value.push_back(item))
            Scramble(item, counter);
    }
}

SaveRecord ScrambledRecord() {
    SaveRecord record = MakeEmptySaveRecord();
    // One counter runs over the whole record, so swapped members show up, and it restarts at 0 in
    // each call, so two calls give equal records to compare.
    for (int counter = 0; SavedValue & value : record)
        std::visit([&](auto& held) { Scramble(held, counter); }, value);
    return record;
}

class SaveTest : public testing::Test {
protected:
    SaveTest() {
        Log::SetThreshold(ELogLevel::Warning);
        DataFolder::SetRoot(m_Folder.Path());
        State::CreateDefaultData();
    }

    /// Loads the main file over a new game's state, as a launch does.
    static void LoadAfresh() {
        State::CreateDefaultData();
        ASSERT_TRUE(CSaveLoad::Load());
        CGameData::PropagateLoadData();
    }

    static void SaveAndLoad() {
        ASSERT_TRUE(CGameData::instance.SaveGameData());
        // Emptied after the save, so that entries read later come from the file and not from
        // memory.
        State::m_ShelfAddItemAmountLevel.clear();
        LoadAfresh();
    }

    /// The first and the last number in the file, which both show a save's generation.
    static void SetGeneration(int generation) { State::m_SaveCycle = State::m_GhostCardList.back() = generation; }

    static int LoadGeneration() {
        LoadAfresh();
        EXPECT_EQ(State::m_SaveCycle, State::m_GhostCardList.back());
        return State::m_SaveCycle;
    }

    TempFolder m_Folder;
};

TEST_F(SaveTest, EveryMemberHasItsOwnFieldAndSurvivesTheFormat) {
    std::set<SavedTypes::Field> fields;
    for (const SavedMember& member : SavedMembers())
        fields.insert(member.field);
    // Two members sharing a field would collapse into one entry of the set and leave fewer than
    // 100.
    EXPECT_EQ(fields.size(), 100u);
    EXPECT_TRUE(DecodeSave(EncodeSave(ScrambledRecord())) == ScrambledRecord());
}

// Files from before grants were kept lack them, and those from before the cloud copy had versions lack those. Any
// other member that is missing makes a file damaged.
TEST_F(SaveTest, AnOlderFileLacksOnlyTheNewerMembers) {
    const std::string whole = EncodeSave(ScrambledRecord());
    const auto without = [&](std::initializer_list<std::string_view> names) {
        // The file is edited as a parsed tree and written again, so it stays well formed and
        // differs only by the members taken out.
        NrbfValue tree = ReadNrbf(whole);
        auto& members = const_cast<NrbfObject*>(tree.GetIf<NrbfObject>())->members;
        std::erase_if(members,
                      [&](const NrbfMember& member) { return std::ranges::find(names, member.name) != names.end(); });
        return WriteNrbf(tree, "FoilAndFame");
    };
    SaveRecord expected = ScrambledRecord();
    expected[FindSavedMember("m_Grants")] = List<SavedGrant>();
    EXPECT_TRUE(DecodeSave(without({"m_Grants"})) == expected);
    expected[FindSavedMember("m_CloudVersion")] = 0;
    expected[FindSavedMember("m_HasPlayedSinceCloudCopy")] = false;
    expected[FindSavedMember("m_CloudCopyBase")] = std::string();
    EXPECT_TRUE(DecodeSave(without({"m_Grants", "m_CloudVersion", "m_HasPlayedSinceCloudCopy", "m_CloudCopyBase"})) ==
                expected);
    EXPECT_THROW(DecodeSave(without({"m_UpgradeList"})), DataError);
    EXPECT_THROW(DecodeSave(without({"m_IsDeletingAccount"})), DataError);
}

TEST_F(SaveTest, TheCounterWrapsIntoTheCycle) {
    State::m_SaveIndex = 999'999'998;
    CGameData::instance.SaveGameData(false);
    CGameData::instance.SaveGameData(true);
    // The first save takes the index to 999'999'999 in cycle 0, and the second wraps it to 0 in
    // cycle 1.
    EXPECT_EQ(std::pair(State::m_SaveCycle, State::m_SaveIndex), std::pair(1, 0));
    LoadAfresh();
    // The main file still holds the first save's numbers: saving with true advances the counters
    // but doesn't replace that file.
    EXPECT_EQ(std::pair(State::m_SaveCycle, State::m_SaveIndex), std::pair(0, 999'999'999));
}

TEST_F(SaveTest, ASaveThatFailsOrIsKilledAtAnyStepLeavesTheOldState) {
    SetGeneration(1);
    ASSERT_TRUE(CGameData::instance.SaveGameData());
    // A dry run counts the operations other than Open; the hook's false lets each go ahead, where
    // true makes it fail.
    int steps = 0;
    // The steps of writing. Reading back is not what is tried here.
    DataFolder::SetFaultHook([&](FileOperation operation) { return steps += operation != FileOperation::Open, false; });
    ASSERT_TRUE(CGameData::instance.SaveGameData());
    ASSERT_GE(steps, 5) << "create, more than one write, sync, rename";

    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        // Memory is set to generation 2 while the file holds 1. Loading puts 1 back in memory, so
        // this is repeated before the second attempt.
        SetGeneration(2);
        // left falls by one at each operation other than Open, so with step 2 the third of them
        // fails; after that it is negative and nothing else fails.
        DataFolder::SetFaultHook(
            [left = step](FileOperation operation) mutable { return operation != FileOperation::Open && left-- == 0; });
        EXPECT_FALSE(CGameData::instance.SaveGameData());
        EXPECT_EQ(LoadGeneration(), 1);

        SetGeneration(2);
        DataFolder::SetFaultHook([left = step](FileOperation operation) mutable {
            return operation != FileOperation::Open && left-- == 0 && std::raise(SIGKILL);
        });
        // The save runs in a child process, so the kill leaves this one alive, with its own hook
        // still armed. LoadGeneration can run under that hook because Open is exempt.
        EXPECT_EXIT(CGameData::instance.SaveGameData(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(LoadGeneration(), 1);
    }

    // What a killed save left behind is no obstacle to the next.
    DataFolder::SetFaultHook({});
    SetGeneration(2);
    EXPECT_TRUE(CGameData::instance.SaveGameData());
    EXPECT_EQ(LoadGeneration(), 2);
}

TEST_F(SaveTest, TruncatedFilesAreRefusedAndMutatedOnesSurvived) {
    Log::SetSink([](ELogLevel, std::string_view) {});
    const std::string whole = EncodeSave(ScrambledRecord());
    for (std::size_t length = 0; length < whole.size(); length += 7)
        ASSERT_THROW(DecodeSave(whole.substr(0, length)), DataError) << length;

    int loaded = 0;
    RandomStream random(1);
    for (int round = 0; round < 600; ++round) {
        std::string mutated = whole;
        mutated[random.Range(0, static_cast<int>(whole.size()))] = static_cast<char>(random.Range(0, 256));
        try {
            CSaveLoad::m_SavedGame.m_Members = DecodeSave(mutated);
        } catch (const DataError&) {
            continue;
        }
        // Accepted damage goes on into the live state, where it must cause no crash; the values
        // themselves aren't checked.
        CGameData::PropagateLoadData();
        ++loaded;
    }
    // Were every mutation refused, propagation would go untried and the loop would prove little.
    EXPECT_GT(loaded, 0);
}

TEST_F(SaveTest, ShortListsAreFilledUpAndKeepWhatTheyHad) {
    State::m_CardCollectedList.assign(1200, 2);
    State::m_StockTimerList.clear();
    State::m_ShelfAddItemAmountLevel = {4};
    // Short at both levels: one shelf where at least 50 are expected, and one count where a shelf
    // has ten. The 5 and the 9 must stay while defaults fill the rest.
    State::m_ShelfInventoryData = {{.itemCount = {5}, .level = 9}};
    State::m_PlayTableLevelList.assign(8, 3);
    State::m_PlayTableOccupiedIndexList.assign(7, 3);
    State::m_PlayerName = "";
    SaveAndLoad();

    EXPECT_EQ(State::m_CardCollectedList[1199], 2);
    EXPECT_EQ(State::m_CardCollectedList[1499], 0);
    EXPECT_EQ(State::m_StockTimerList.Count(), State::kStockSlots);
    EXPECT_EQ(State::m_ShelfAddItemAmountLevel[0], 4);
    // The filler depends on the list: 1 for these levels, 0 for the collected cards.
    EXPECT_EQ(State::m_ShelfAddItemAmountLevel[7], 1);
    EXPECT_EQ(State::m_ShelfInventoryData[0], (ShelfInventoryData{{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 9}));
    EXPECT_EQ(State::m_ShelfInventoryData[49], ShelfInventoryData());
    EXPECT_EQ(State::m_PlayTableLevelList[7], 3);
    EXPECT_EQ(State::m_PlayTableOccupiedIndexList[0], 0) << "a list for fewer tables than the shop has is not taken";
    EXPECT_EQ(State::PlayerName(), "Name");
}

TEST_F(SaveTest, ImpossibleValuesFallBackAndTheRestIsKept) {
    // Notation 33 is kept as it is, while 2'000'000'000 in the next number but one turns that
    // number to zero.
    const BigNumberValue pastTheNames{static_cast<ENumberNotation>(33), 2};
    State::m_CoinValue.value = INFINITY;
    State::m_TotalEarningForGlobalPoint = {static_cast<ENumberNotation>(2'000'000'000), 1};
    State::m_HighestValueReached = pastTheNames;
    State::m_StockTimerList = {NAN, 4};
    State::m_UnlockedRoom = 4;
    State::m_TutorialIndex = 2;
    State::m_ShelfInventoryData[1].level = 2'000'000'000;
    // The loan can't stand without a possible item, so MAX in the next line clears this flag too.
    State::m_NPCIsItemLoaned = true;
    State::m_NPCLoanOweItemIndex = EItemType::MAX;
    // A bad card index discards the whole sale, whereas a NaN price resets only the price and
    // keeps card 30.
    State::m_SaleCardDataList = {{.cardIndex = 9999}, {.cardIndex = 30, .priceAmount = NAN}};
    State::m_GhostCardDisplayedList = {500, 1003, -1, 3, 0, 0, 0, 0, 0};
    State::m_QuestToDoDataList = {{.targetUpgradeType = EUpgradeType::MAX, .rewardFame = 8}};
    // Here 9999 is removed instead of zeroed, so the list shrinks to {5, -2}.
    State::m_CardCollectedChampionList = {5, 9999, -2};
    State::m_GemAmount = 77;
    SaveAndLoad();

    EXPECT_EQ(State::m_CoinValue, (BigNumberValue{ENumberNotation::K, 15}));
    EXPECT_EQ(State::m_TotalEarningForGlobalPoint, BigNumberValue());
    EXPECT_EQ(State::m_HighestValueReached, pastTheNames);
    EXPECT_EQ(State::m_StockTimerList[0], 0);
    EXPECT_EQ(State::m_StockTimerList[1], 4);
    EXPECT_EQ(State::m_UnlockedRoom, 0);
    EXPECT_EQ(State::m_TutorialIndex, 0) << "the tutorial is unfinished and has no such part";
    EXPECT_EQ(State::m_ShelfInventoryData[1].level, 0);
    EXPECT_FALSE(State::m_NPCIsItemLoaned);
    EXPECT_EQ(State::m_SaleCardDataList[0], SaleCardData());
    EXPECT_EQ(State::m_SaleCardDataList[1], SaleCardData{.cardIndex = 30});
    EXPECT_EQ(State::m_GhostCardDisplayedList, (List<int>{0, 1003, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(State::m_QuestToDoDataList[0], QuestToDoData{.rewardFame = 8});
    EXPECT_EQ(State::m_CardCollectedChampionList, (List<int>{5, -2}));
    EXPECT_EQ(State::m_GemAmount, 77);
}

TEST(CNetworkDataTest, AValueComesBackOnlyAsItsOwnType) {
    // Four bytes make one full group, Zm9v, and one byte left over, which becomes Yg and two
    // padding signs.
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
    const List<int> counts{1, -2, 3};
    const std::string text = CNetworkData::SerializeNetworkData(counts);
    EXPECT_EQ(CNetworkData::DeserializeNetworkData<List<int>>(text), counts);
    // The text carries its type, so asking for another gives no value and doesn't throw.
    EXPECT_FALSE(CNetworkData::DeserializeNetworkData<BigNumberValue>(text));
    EXPECT_FALSE(CNetworkData::DeserializeNetworkData<List<int>>("not base 64!"));
}

} // namespace
} // namespace ff
