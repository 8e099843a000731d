// A sheet with a scrolling list, wired to a list screen.
//
//     auto& screen = stage.AddScreen<RestockScreen>(ELayer::Sheets, "Restock");
//     const ListScreen list = AddListScreen(screen, Tr("Restock"), {.emptyText = Tr("Nothing to order yet")});
//     for (int i = 0; i < kRows; ++i)
//         BuildRow(AddRow(list.pool, fmt::format("Row{}", i), 200));
#pragma once

#include <optional>

#include "scene/kit/Panels.h"

namespace ff {
class GenericSliderScreen;
}

namespace ff::scene {

struct ListOptions {
    ESheetHeight height = ESheetHeight::Full;
    /// Room that stays in place above and below the list: for tabs, totals, buttons.
    float topHeight = 0;
    float bottomHeight = 0;
    /// Shown by itself whenever the list has no active row.
    std::optional<Text> emptyText{};
    /// Stands over that text, in a list with room for it.
    std::string_view emptyPicture{};
    /// Above 1, the rows are the cells of a grid.
    int columns = 1;
    Vec2 cellSize{};
};

struct ListArea {
    SceneObject& top;
    SceneObject& bottom;
    /// Clips the list.
    SceneObject& viewport;
    /// Build the pooled rows here. The screen hides them when it is created, and moves those it shows into `rows`.
    SceneObject& pool;
    /// Lays out its active children, whatever their heights. Fixed rows and headings can be built straight into it.
    SceneObject& rows;
};

struct ListScreen : Panel, ListArea {};

ListScreen AddListScreen(GenericSliderScreen& screen, Text title, const ListOptions& options = {});
/// The list alone, filling the body of a panel of any kind.
ListArea AddList(GenericSliderScreen& screen, const Panel& panel, const ListOptions& options = {});

} // namespace ff::scene
