// Games that are well under way, set up in a moment for tests, benchmarks, the monkey and pictures.
#pragma once

#include <optional>
#include <string_view>

namespace ff {

class Playtest;

enum class EGameStage {
    New,    ///< As the first launch leaves it.
    Middle, ///< Two rooms, half of the supplies, a young album and some packs to open.
    Late,   ///< Every room and supply, play tables, ghost cards, one reborn done and all it takes for the next.
};

/// "new", "middle" or "late".
std::string_view NameOf(EGameStage stage);
std::optional<EGameStage> ParseGameStage(std::string_view name);

/// Brings a new game to that stage, saves it, and loads the scene afresh.
void ArrangeGame(Playtest& game, EGameStage stage);

/// On the device and in the backend, which has the last word.
void SetGems(Playtest& game, int gems);
/// Keeps the rate prompt and the promotion from coming up.
void SilencePrompts();
/// Closes every open screen, without a tap.
void CloseScreens(Playtest& game);
/// Waits for the shop, and gets past whatever greets the player.
Playtest& EnterShop(Playtest& game);

// ---- The pieces, which change the player state only. The scene shows them after a reload.

/// Opens the rooms up to that one, with all their furniture.
void OpenRooms(int lastRoom, int shelfLevel = 0);
/// Fills every bought shelf evenly with the first so many kinds of item.
void FillShelves(int itemKinds);

} // namespace ff
