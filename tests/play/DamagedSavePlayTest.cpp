// A save can be well-formed and still hold numbers that no game could have reached.
#include "core/save/CGameData.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "playtest/ArrangedGame.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

constexpr const char* kDoors[] = {
    "BottomBar/Albums", "BottomBar/Quests",       "BottomBar/Restock",    "BottomBar/Shop",   "BottomBar/Upgrades",
    "Features/Packs",   "Features/GhostPacks",    "Features/Leaderboard", "Features/Reports", "Features/MagicCircle",
    "Hud/Warehouse",    "Furniture/CounterFront", "Shop/Stands"};

/// Sets every whole number inside a value.
template <class T>
void Overwrite(T& value, int number) {
    if constexpr (std::is_same_v<T, int>) {
        value = number;
    } else if constexpr (SavedCompound<T>) {
        SavedType<T>::Visit(value, [&](std::string_view, auto& member) { Overwrite(member, number); });
    } else if constexpr (requires { value.Count(); } && !std::is_same_v<T, List<bool>>) {
        for (auto& item : value)
            Overwrite(item, number);
    }
}

/// Backs out of the reports that greet the player, opens a screen and taps a few of its controls.
void Visit(Playtest& game, std::string_view door) {
    constexpr int kTaps = 6;
    constexpr int kMostReports = 4;
    game.Wait(1);
    for (int report = 0; report < kMostReports && !game.CanTap(door); ++report) {
        game.Back();
        game.Wait(1);
    }
    game.Tap(door);
    for (int tap = 0; tap < kTaps; ++tap) {
        game.Wait(0.5);
        if (const auto controls = game.Ui().controls; !controls.empty())
            game.Tap(controls[controls.size() * tap / kTaps].at);
    }
}

class DamagedSavePlayTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedSavePlayTest, EveryScreenWorksWhateverTheNumbers) {
    Launch([](Playtest& game) {
        ArrangeGame(game, EGameStage::Late);
        for (const SavedMember& member : SavedMembers())
            std::visit([](auto* field) { Overwrite(*field, GetParam()); }, member.field);
        CPlayerData::m_UnlockedRoom = ShelfSelector::kPlayRoom;
        CPlayerData::m_HasRatedGame = true;
        CGameData::instance.SaveGameData();
    });
    StayClosed(std::chrono::hours(2));
    // A launch for each, so that no screen's taps can shut another off.
    for (const char* door : kDoors) {
        SCOPED_TRACE(door);
        Launch([&](Playtest& game) {
            game.WaitForShop();
            Visit(game, door);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSavePlayTest, testing::Values(kIntMin, 1000, kIntMax));

} // namespace
} // namespace ff
