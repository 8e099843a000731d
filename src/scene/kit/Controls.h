// The pieces that a finger works. Every one of them sinks and clicks when it is pressed.
#pragma once

#include <vector>

#include "platform/ui/Button.h"
#include "scene/kit/Widgets.h"

namespace ff::scene {

struct KitButton {
    SceneObject& object;
    Button& button;
    /// The part that sinks. What is shown on the button goes here.
    SceneObject& face;
    /// Hidden at first. While it is shown the button is grey, with its label or price still legible.
    SceneObject& muted;
};

/// A chunky button with nothing on it yet. A place smaller than a fingertip still gets a fingertip's hit area.
KitButton AddBlankButton(SceneObject& parent, std::string name, const Place& place, Color color,
                         float corner = theme::kCorner);

struct TextButton : KitButton {
    Label& label;
};
TextButton AddButton(SceneObject& parent, std::string name, const Place& place, Text text, Color color = theme::kBuy);

struct IconButton : KitButton {
    Image& icon;
};
IconButton AddIconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                         Color color = theme::kGo);

struct PriceButton : KitButton {
    Label& caption;
    Amount price;
};
/// A caption such as "Upgrade" over a currency's icon and a price. It wants about 280 by 140 units.
PriceButton AddPriceButton(SceneObject& parent, std::string name, const Place& place, Text caption,
                           std::string_view currencyIcon = "icons/coin", Color color = theme::kBuy);

/// Makes any object tappable. It shrinks a little under the finger unless it is told to keep still.
Button& MakeTappable(SceneObject& object, bool keepsStill = false);

struct Tab {
    Button& button;
    /// Show it for the current tab only. The first tab's starts shown.
    SceneObject& selected;
};
struct TabTitle {
    std::string name;
    Text text;
};
/// Tabs of equal width.
std::vector<Tab> AddTabs(SceneObject& parent, const Place& place, const std::vector<TabTitle>& titles);

struct Toggle {
    Button& button;
    /// Drawn over `off`, so showing and hiding this one is enough.
    SceneObject& on;
    SceneObject& off;
};
/// It wants about 170 by 110 units.
Toggle AddToggle(SceneObject& parent, std::string name, const Place& place);

struct Slider {
    SceneObject& object;
    /// Covers the whole track.
    Button& button;
    /// The track is coloured up to wherever the knob is put.
    SceneObject& knob;
    SceneObject& start;
    SceneObject& end;
};
Slider AddSlider(SceneObject& parent, std::string name, const Place& place);

} // namespace ff::scene
