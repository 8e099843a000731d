// A save can be well-formed and still hold numbers that no game could have reached.
#include "core/save/CGameData.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "playtest/ArrangedGame.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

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

/// Opens a screen, taps a few of its controls, and backs out of whatever that opened.
void Visit(Playtest& game, std::string_view door) {
    constexpr int kTaps = 6;
    constexpr int kDeepestStack = 4;
    game.Tap(door);
    for (int tap = 0; tap < kTaps; ++tap) {
        game.Wait(0.5);
        if (const auto controls = game.Ui().controls; !controls.empty())
            game.Tap(controls[controls.size() * tap / kTaps].at);
    }
    for (int depth = 0; depth < kDeepestStack && !game.CanTap("Top/Bar/Settings"); ++depth) {
        game.Back();
        game.Wait(0.5);
    }
}

class DamagedSavePlayTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedSavePlayTest, EveryScreenWorksWhateverTheNumbers) {
    Launch([](Playtest& game) {
        ArrangeGame(game, EGameStage::Late);
        for (const SavedMember& member : SavedMembers())
            std::visit([](auto* field) { Overwrite(*field, GetParam()); }, member.field);
        CPlayerData::m_UnlockedRoom = 3;
        CPlayerData::m_HasRatedGame = true;
        CGameData::instance.SaveGameData();
    });
    StayClosed(std::chrono::hours(2));
    for (const char* door : {"BottomBar/Albums", "BottomBar/Quests", "BottomBar/Restock", "BottomBar/Shop",
                             "BottomBar/Upgrades", "Features/Packs", "Features/GhostPacks", "Features/Leaderboard", "Features/Reports", "Features/MagicCircle", "Hud/Warehouse", "Furniture/CounterFront", "Stands/Stand0"}) {
        SCOPED_TRACE(door);
        Launch([&](Playtest& game) {
            game.WaitForShop();
            for (int i = 0; i < 8 && (game.Wait(1), !game.CanTap(door)); ++i)
                game.Back();
            Visit(game, door);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSavePlayTest, testing::Values(kIntMax, kIntMin, 1000, -1));

} // namespace
} // namespace ff
