/*
 * Brings a loaded player state back within fixed limits, working directly on the static fields of
 * CPlayerData. Lists are first filled to their full length, then broken floats and big numbers are
 * replaced, and then levels, indices and enums are checked area by area. An impossible value falls
 * back to a default, not to the nearest limit, and a warning is logged. Entries are dropped from
 * just two lists, the grants and the champion cards.
 */
#include "core/save/SaveRepair.h"

#include "core/save/SavedMembers.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/state/TutorialParts.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/backend/Grants.h"

#include <cmath>

namespace ff {
namespace {

using State = CPlayerData;

/// Named steps end at 30, and a lifetime of sums and products doesn't get far beyond.
constexpr int kHighestNotation = 200;
/// Far beyond what any wealth pays for. A price is worked out level by level, so a higher one would stall the game.
constexpr int kHighestLevel = 100'000;
constexpr int kBothChairs = 3;
constexpr int kHighestPlayTableLevel = 100;
constexpr int kHighestAddAmountLevel = 4;
constexpr int kDefaultAddAmountLevel = 1;
constexpr int kFullPercent = 100;
// Leaves room for one monster index more than kMonsterCount. With 100 monsters of 10 variants it
// would be 101 x 10 - 1 = 1009.
constexpr int kLastCardIndex = (kMonsterCount + 1) * kVariantsPerMonster - 1;

template <class T>
void Reset(std::string_view name, T& value, const T& fallback) {
    Log::Warning("The saved {} is impossible, and falls back to its default", name);
    value = fallback;
}

template <class T>
void KeepWithin(std::string_view name, T& value, T lowest, T highest, T fallback = {}) {
    // Written as a negation so that NaN, which fails both comparisons, is caught too. A volume of
    // 1.5 with limits of 0 and 1 becomes the fallback 0, not 1.
    if (!(value >= lowest && value <= highest))
        Reset(name, value, fallback);
}

void KeepAllWithin(std::string_view name, List<int>& values, int lowest, int highest, int fallback = 0) {
    for (int& value : values)
        KeepWithin(name, value, lowest, highest, fallback);
}

template <class Enum>
constexpr Enum LastOf() {
    // MAX stands one past the last accepted value: if it were 5, the last would be 4.
    return static_cast<Enum>(static_cast<int>(Enum::MAX) - 1);
}

template <class T>
void Fill(List<T>& list, int length, const T& fallback = {}) {
    // Only lengthens: entries already there keep their values, and a longer list keeps its extra
    // ones.
    if (list.Count() < length)
        list.resize(static_cast<std::size_t>(length), fallback);
}

void FillLists() {
    Fill(State::m_IsStockProcessingList, State::kStockSlots);
    Fill(State::m_StockCountList, State::kStockSlots);
    Fill(State::m_StockTimerList, State::kStockSlots);
    Fill(State::m_StockSoldList, State::kStockSlots);
    Fill(State::m_StockManagerToggleList, State::kStockSlots);
    Fill(State::m_ShellRefillManagerToggleList, State::kKindSlots);
    Fill(State::m_CollectionCardPackCountList, State::kKindSlots);
    Fill(State::m_ShelfInventoryData, State::kShelfSlots);
    Fill(State::m_ShelfAutoBuyEditData, State::kShelfSlots);
    // A missing entry starts at level 1, the same default that RepairShop falls back to.
    Fill(State::m_ShelfAddItemAmountLevel, State::kShelfSlots, kDefaultAddAmountLevel);
    Fill(State::m_IsShelfUnlocked, State::kShelfSlots);
    Fill(State::m_UpgradeList, State::kUpgradeSlots);
    Fill(State::m_QuestLevelList, State::kQuestSlots);
    Fill(State::m_CardCollectedList, GameInstance::m_CardIndexLimit);
    Fill(State::m_CardCollectedDimensionList, GameInstance::m_CardIndexLimit);
    Fill(State::m_SaleCardDataList, State::kSaleCardSlots);
    Fill(State::m_CollectionSortingMethodIndexList, State::kAlbumSlots);
    Fill(State::m_PlayTableLevelList, State::kPlayTableSlots);
    Fill(State::m_PlayTableOccupiedIndexList, State::kPlayTableSlots);
    Fill(State::m_PlayTableChairReachedIndexList, State::kPlayTableSlots);
    Fill(State::m_PlayTableTimePassedList, State::kPlayTableSlots);
    Fill(State::m_GhostCardList, State::kGhostCardSlots);
    Fill(State::m_GhostBlackCardList, State::kGhostCardSlots);
    Fill(State::m_GhostCardDisplayedList, State::kPedestalSlots);
    Fill(State::m_ShowBottomButtonNotification, State::kBottomButtonSlots);
    // The shelves must exist before their own lists can be filled, so these loops come after the
    // shelf lists were lengthened.
    for (ShelfInventoryData& shelf : State::m_ShelfInventoryData)
        Fill(shelf.itemCount, kShelfItemSlots);
    for (ShelfAutoBuyEditData& shelf : State::m_ShelfAutoBuyEditData) {
        Fill(shelf.stockReducePercent, kShelfItemSlots);
        // A missing entry counts as enabled, not as the false that Fill would give by default.
        Fill(shelf.autoRestockEnabled, kShelfItemSlots, true);
    }
}

bool IsPossible(ENumberNotation notation) {
    return notation >= ENumberNotation::None && static_cast<int>(notation) <= kHighestNotation;
}

void RepairAmount(std::string_view name, BigNumberValue& amount, BigNumberValue fallback = {}) {
    if (!IsPossible(amount.notation) || !std::isfinite(amount.value))
        Reset(name, amount, fallback);
}

/// Finds every float and big number in a value.
template <class T>
void RepairNumbers(std::string_view name, T& value) {
    // Plain integers match no branch and stay as they are. Their limits differ from field to
    // field, so the later steps check them by name.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            Reset(name, value, T{});
    } else if constexpr (std::is_same_v<T, BigNumberValue>) {
        RepairAmount(name, value);
    } else if constexpr (std::is_same_v<T, ENumberNotation>) {
        if (!IsPossible(value))
            Reset(name, value, T{});
    } else if constexpr (SavedCompound<T>) {
        // Goes down into each member under its own name, so a warning names the innermost one.
        SavedType<T>::Visit(value,
                            [](std::string_view memberName, auto& member) { RepairNumbers(memberName, member); });
    } else if constexpr (requires { value.Count(); } && !std::is_same_v<T, List<bool>>) {
        // Lists of bool are left out: they hold no numbers, and their items are proxies that a
        // plain reference can't bind to.
        for (auto& item : value)
            RepairNumbers(name, item);
    }
}

void RepairAllNumbers() {
    // These three amounts are repaired before the general pass, which would put zero in place of a
    // broken one. Their fallback is m_CoinAmount instead: with 1500 there, an infinite balance
    // becomes 1500 as a big number.
    const BigNumberValue startingBalance = GameInstance::FloatToBigNumberValue(static_cast<float>(State::m_CoinAmount));
    RepairAmount("balance", State::m_CoinValue, startingBalance);
    RepairAmount("highest balance", State::m_HighestValueReached, startingBalance);
    RepairAmount("highest spending", State::m_HighestSpendingReached, startingBalance);
    for (const SavedMember& member : SavedMembers())
        std::visit([&](auto* field) { RepairNumbers(member.name, *field); }, member.field);
    KeepWithin("music volume", State::m_MusicVolumeDecrease, 0.0f, 1.0f);
    KeepWithin("sound volume", State::m_SoundVolumeDecrease, 0.0f, 1.0f);
}

void RepairShop() {
    KeepWithin("room", State::m_UnlockedRoom, 0, kLastRoom);
    KeepAllWithin("shelf step", State::m_ShelfAddItemAmountLevel, 0, kHighestAddAmountLevel, kDefaultAddAmountLevel);
    for (ShelfInventoryData& shelf : State::m_ShelfInventoryData)
        KeepWithin("shelf level", shelf.level, 0, kHighestLevel);
    for (ShelfAutoBuyEditData& shelf : State::m_ShelfAutoBuyEditData)
        KeepAllWithin("refill level", shelf.stockReducePercent, 0, kFullPercent);
    KeepAllWithin("table level", State::m_PlayTableLevelList, 0, kHighestPlayTableLevel);
    KeepAllWithin("table chair", State::m_PlayTableOccupiedIndexList, 0, kBothChairs);
    KeepAllWithin("table chair", State::m_PlayTableChairReachedIndexList, 0, kBothChairs);

    // The item is checked first, because the loan depends on it: an item past the last type turns
    // into None, and then the loan is cancelled as well.
    KeepWithin("loaned item", State::m_NPCLoanOweItemIndex, EItemType::None, LastOf<EItemType>(), EItemType::None);
    if (State::m_NPCIsItemLoaned && State::m_NPCLoanOweItemIndex == EItemType::None)
        Reset("loan", State::m_NPCIsItemLoaned, false);
}

void RepairProgress() {
    // Past its last part an unfinished tutorial would never end, and no customer would come.
    const int lastPart = State::m_HasFinishedTutorial ? kIntMax : tutorial::kFinished - 1;
    // An unfinished tutorial that stands at tutorial::kFinished or beyond starts again from part
    // 0. A finished one may have any part that isn't negative.
    KeepWithin("tutorial part", State::m_TutorialIndex, 0, lastPart);
    KeepWithin("tutorial step", State::m_TutorialSubgroupIndex, 0, kIntMax);
    KeepAllWithin("upgrade level", State::m_UpgradeList, 0, kHighestLevel);
    // Only negative levels are replaced here.
    KeepAllWithin("quest level", State::m_QuestLevelList, 0, kIntMax);
    // Each field is judged by itself, so a bad item resets the item and leaves the rest of the
    // target as it is.
    for (QuestToDoData& target : State::m_QuestToDoDataList) {
        KeepWithin("to-do kind", target.todoType, EToDoType{}, LastOf<EToDoType>());
        KeepWithin("to-do item", target.targetItemType, EItemType{}, LastOf<EItemType>());
        KeepWithin("to-do upgrade", target.targetUpgradeType, EUpgradeType{}, LastOf<EUpgradeType>());
        KeepWithin("to-do pack", target.targetCardPackIndex, 0, kRarityCount - 1);
    }
    // The backend would refuse such a key, and hands back whatever it has served.
    if (std::erase_if(State::m_Grants, [](const SavedGrant& grant) { return !IsGrantKey(grant.key); }) > 0)
        Log::Warning("A saved grant has an impossible key, and is dropped");
}

void RepairCards() {
    KeepAllWithin("album order", State::m_CollectionSortingMethodIndexList, 0,
                  static_cast<int>(LastOf<ECollectionSortingType>()));
    for (SaleCardData& place : State::m_SaleCardDataList) {
        // The default index is the lowest allowed. A bad index resets the whole place, so that no
        // other detail of the lost card stays behind.
        if (place.cardIndex < SaleCardData().cardIndex || place.cardIndex > kLastCardIndex)
            Reset("card for sale", place, {});
        KeepWithin("album of a card for sale", place.cardType, 0, 1);
    }
    for (int& ghost : State::m_GhostCardDisplayedList) {
        // Black ghosts are stored as their index plus kBlackGhostOffset, and both kinds are looked
        // up in the same list: with an offset of 1000, 1003 would test index 3.
        if (!Tables::Monsters().m_GhostCardDataList.HasIndex(ghost >= kBlackGhostOffset ? ghost - kBlackGhostOffset
                                                                                        : ghost))
            Reset("pedestal", ghost, 0);
    }
    // Negative entries are the cards of special events, of which there are far fewer than monsters.
    if (std::erase_if(State::m_CardCollectedChampionList,
                      [](int card) { return card < -kMonsterCount || card > kMonsterCount; }) > 0)
        Log::Warning("A saved champion card is impossible, and is dropped");
}

} // namespace

void RepairPlayerState() {
    // Filling comes first, so that the entries it adds pass through the checks that follow like
    // any others.
    FillLists();
    RepairAllNumbers();
    RepairShop();
    RepairProgress();
    RepairCards();
}

} // namespace ff
