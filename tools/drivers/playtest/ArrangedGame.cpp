/*
 * Turns a freshly started game into one of three stages by writing to the static player state
 * instead of playing. ArrangeGame leads: it waits for the shop, opens rooms, stocks them, fills
 * the album, sets the wealth, then saves and reloads the scene. The order matters, because
 * stocking looks at which shelves are unlocked, and queued events need frames before the save. The
 * other functions are pieces of that path or ways past the screens that greet a player.
 */
#include "playtest/ArrangedGame.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "host/backend/EmbeddedBackend.h"
#include "lifecycle/manager/CGameManager.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/Random.h"
#include "platform/scene/Scene.h"
#include "playtest/Playtest.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {
namespace {

// What sets the middle game apart from the late one. `lastRoom` is an index and is itself
// included, while `itemKinds` is a count that starts from kind 0.
struct Progress {
    BigNumberValue coins;
    int fame;
    int gems;
    int lastRoom;
    int shelfLevel;
    int itemKinds;
    int upgradeLevel;
    /// Of each kind of item.
    int warehouseStock;
    /// The share of the album that is filled.
    int cardPercent;
    int secondsPlayed;
};

constexpr Progress kMiddle{.coins = {ENumberNotation::M, 420},
                           .fame = 2'600,
                           .gems = 350,
                           .lastRoom = 1,
                           .shelfLevel = 4,
                           .itemKinds = 4,
                           .upgradeLevel = 3,
                           .warehouseStock = 4'000,
                           .cardPercent = 20,
                           .secondsPlayed = 7'200};
constexpr Progress kLate{.coins = {ENumberNotation::Qa, 640},
                         .fame = 180'000,
                         .gems = 4'800,
                         .lastRoom = ShelfSelector::kPlayRoom,
                         .shelfLevel = 20,
                         .itemKinds = kItemTypeCount,
                         .upgradeLevel = 12,
                         .warehouseStock = 60'000,
                         .cardPercent = 65,
                         .secondsPlayed = 54'000};

constexpr int kMostCopies = 12;
constexpr int kLateDestinyPoints = 900;
constexpr int kLateStorePoints = 25'000;
constexpr int kLateGhostsOnShow = 3;

// The level is a wish. A line whose unlock condition is not met keeps the level it had, and a
// level above the line's maximum is cut down: 12 on a line that ends at 10 gives 10.
void BuyUpgrades(const List<UpgradeDataList>& lines, int level) {
    for (const UpgradeDataList& line : lines)
        if (HasUpgradeLevel(line.unlockConditionType, line.unlockConditionLevel))
            CPlayerData::m_UpgradeList[line.upgradeType] = std::min(level, MaxUpgradeLevel(line));
}

// Needs the rooms opened first, since FillShelves passes over locked shelves.
void StockUp(const Progress& progress) {
    const StockItemData_Datatome& table = Tables::Stock();
    // Supply upgrades are matched to kinds of item by number, so 4 kinds take the upgrade types 0
    // to 3.
    for (const UpgradeDataList& supply : table.m_UpgradeDataList)
        if (static_cast<int>(supply.upgradeType) < progress.itemKinds)
            BuyUpgrades({supply}, progress.upgradeLevel);
    BuyUpgrades(table.m_UpgradeEarningDataList, progress.upgradeLevel);
    BuyUpgrades(table.m_UpgradeCustomerDataList, progress.upgradeLevel);
    BuyUpgrades(table.m_UpgradeCollectorCapacityDataList, progress.upgradeLevel);

    std::fill_n(CPlayerData::m_StockCountList.begin(), progress.itemKinds, progress.warehouseStock);
    // Half as many kinds of pack as of item, rounded down, each filled to its storage limit: 4
    // kinds of item give packs 0 and 1.
    for (int pack = 0; pack < progress.itemKinds / 2; ++pack)
        CPlayerData::m_CollectionCardPackCountList[pack] = CPlayerData::GetMaxCollectionPackStorageCount(pack);
    FillShelves(progress.itemKinds);
}

// The percentage is also the seed, so one percentage gives the same album on each run. Every
// variant is drawn separately, so the filled share comes near the percentage without having to
// meet it.
void Collect(List<int>& album, int percent) {
    RandomStream luck(static_cast<std::uint64_t>(percent));
    for (const EMonsterType monster : Tables::Monsters().m_ShownMonsterList)
        for (int variant = 0; variant < kVariantsPerMonster; ++variant)
            if (luck.Range(0, 100) < percent)
                album[CardVariant{monster}.Index() + variant] = 1 + luck.Range(0, kMostCopies);
}

void AddLateTreasures() {
    CPlayerData::m_RebornCount = 1;
    CPlayerData::m_DestinyPoint = kLateDestinyPoints;
    CPlayerData::m_StorePoint = kLateStorePoints;
    CPlayerData::m_HasAncientArtifactTopL = CPlayerData::m_HasAncientArtifactTopR = true;
    CPlayerData::m_HasAncientArtifactBtmL = CPlayerData::m_HasAncientArtifactBtmR = true;
    CPlayerData::m_TutorialDestinyCardFinished = true;
    BuyUpgrades(Tables::Stock().m_UpgradeDestinyPowerDataList, 1);
    // The same share means the same seed, so this picks the same cards and counts as the middle
    // game's ordinary album.
    Collect(CPlayerData::m_CardCollectedDimensionList, kMiddle.cardPercent);
    CPlayerData::m_CardCollectedChampionList = {1, 2, -1};
    // Entry 0 is left alone. The counts go 2, 4, 6, 0 and round again, so ghosts 1 to 3, which the
    // pedestals show below, are among those owned.
    for (int ghost = 1; ghost < Tables::Monsters().m_GhostCardDataList.Count(); ++ghost)
        CPlayerData::m_GhostCardList[ghost] = ghost % 4 * 2;
    for (int pedestal = 0; pedestal < kLateGhostsOnShow; ++pedestal)
        CPlayerData::m_GhostCardDisplayedList[pedestal] = pedestal + 1;
}

// Coins and fame are only queued here. The frames that SetGems runs at the end let those events
// arrive before ArrangeGame saves.
void SetWealth(Playtest& game, const Progress& progress) {
    CEventManager::QueueEvent(CEventPlayer_SetCoin(progress.coins));
    CEventManager::QueueEvent(CEventPlayer_SetFame(progress.fame));
    CPlayerData::m_HighestValueReached = CPlayerData::m_HighestSpendingReached = progress.coins;
    SetGems(game, progress.gems);
}

} // namespace

std::string_view NameOf(EGameStage stage) {
    // In the order of EGameStage, whose value is the index. A value past the end makes `at` throw.
    constexpr std::array kNames{"new", "middle", "late"};
    return kNames.at(static_cast<std::size_t>(stage));
}

std::optional<EGameStage> ParseGameStage(std::string_view name) {
    for (const EGameStage stage : {EGameStage::New, EGameStage::Middle, EGameStage::Late})
        if (NameOf(stage) == name)
            return stage;
    return std::nullopt;
}

void ArrangeGame(Playtest& game, EGameStage stage) {
    // Without a tutorial on show, this only raises a flag that Step acts on once the save has
    // loaded, so it goes before the wait.
    if (stage != EGameStage::New)
        game.SkipTutorial();
    game.WaitForShop();
    if (stage == EGameStage::New)
        return;
    const Progress& progress = stage == EGameStage::Late ? kLate : kMiddle;
    CPlayerData::SetPlayerName("Lucky Foil");
    CPlayerData::m_TotalGameRoundTimeSecond = progress.secondsPlayed;
    OpenRooms(progress.lastRoom, progress.shelfLevel);
    // Comes after OpenRooms, which could unlock these again, and before StockUp, so that
    // FillShelves leaves them empty.
    if (stage == EGameStage::Middle) {
        // With every shelf bought, the next room would open at once.
        for (const EShelfType shelf : {EShelfType::Room2ShelfF, EShelfType::Room2ShelfG, EShelfType::VendingMachineC}) {
            CPlayerData::m_IsShelfUnlocked[shelf] = false;
            CPlayerData::m_ShelfInventoryData[shelf].level = 0;
        }
    }
    StockUp(progress);
    Collect(CPlayerData::m_CardCollectedList, progress.cardPercent);
    if (stage == EGameStage::Late)
        AddLateTreasures();
    SetWealth(game, progress);

    CGameManager::m_HasSavedGame = false;
    CGameManager::Instance()->SaveGame(true);
    // The scene was built before the state changed, so it is loaded once more, and the shop has to
    // be waited for again.
    game.Reload();
    game.WaitForShop();
}

// Needs a running game: the backend's record changes at once, but the device's amount goes through
// an event, for which the two frames are run.
void SetGems(Playtest& game, int gems) {
    game.Backend().SetRecordValue(PlayFabLogin::m_PlayerPlayFabID, "GemAmount", std::to_string(gems));
    CEventManager::QueueEvent(CEventPlayer_SetGem(gems));
    game.Step(2);
}

void SilencePrompts() {
    CPlayerData::m_HasRatedGame = true;
    CPlayerData::m_SteamPromoIndex = 1;
}

void CloseScreens(Playtest& game) {
    // Walks a copy of the list, because closing a screen may change which ones are awake.
    for (ModalScreen* screen : std::vector(ModalScreen::AllAwake()))
        if (screen->m_IsScreenOpen)
            screen->CloseScreen();
    game.Wait(0.5);
}

// Prompts are silenced before the two seconds in which greetings may come up, and what did open is
// closed after them. It returns the same game, so that calls can be chained.
Playtest& EnterShop(Playtest& game) {
    game.WaitForShop();
    SilencePrompts();
    game.Wait(2);
    CloseScreens(game);
    return game;
}

// Finds the furniture in the loaded scene, so the shop must be there. Rooms after `lastRoom` are
// left as they are, not closed.
void OpenRooms(int lastRoom, int shelfLevel) {
    CPlayerData::m_UnlockedRoom = lastRoom;
    for (const ShelfSelector* shelf : Scene::FindAll<ShelfSelector>()) {
        if (shelf->m_RoomIndex > lastRoom)
            continue;
        CPlayerData::m_IsShelfUnlocked[shelf->m_ShelfType] = true;
        // Play tables stay at 0 here, as their levels are in a list of their own, set below once
        // the play room is open.
        CPlayerData::m_ShelfInventoryData[shelf->m_ShelfType].level = shelf->m_IsPlayTable ? 0 : shelfLevel;
    }
    if (lastRoom >= ShelfSelector::kPlayRoom)
        std::fill_n(CPlayerData::m_PlayTableLevelList.begin(), kPlayTableCount, 1);
}

// `itemKinds` must be above 0, as it divides the capacity. The division rounds down: a shelf for
// 30 items and 4 kinds gets 7 of each and keeps 2 places free. The last kPlayTableCount shelf
// types are left out.
void FillShelves(int itemKinds) {
    for (int index = 0; index < kShelfTypeCount - kPlayTableCount; ++index) {
        const auto shelf = static_cast<EShelfType>(index);
        if (InventoryBase::IsShelfUnlocked(shelf))
            std::fill_n(CPlayerData::m_ShelfInventoryData[shelf].itemCount.begin(), itemKinds,
                        InventoryBase::GetShelfMaxCapacity(shelf) / itemKinds);
    }
}

} // namespace ff
