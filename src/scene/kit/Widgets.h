// The pieces that only show something. Each adds a named child to `parent`; later children are in front.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/kit/Theme.h"

namespace ff::scene {

Image& AddBox(SceneObject& parent, std::string name, const Place& place, Color color, float corner = theme::kCorner);
/// A box with an ink outline.
Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color, float corner = theme::kCorner);
/// A recessed box that holds an icon or a group of figures.
Image& AddWell(SceneObject& parent, std::string name, const Place& place);
/// `sprite` may be empty where the game sets it, but an image without a sprite draws as a white box.
Image& AddIcon(SceneObject& parent, std::string name, const Place& place, std::string_view sprite);
Label& AddLabel(SceneObject& parent, std::string name, const Place& place, Text text,
                const TextStyle& style = theme::kBody);

/// A picture in front of slowly turning rays.
Image& AddShowpiece(SceneObject& parent, const Place& place, std::string_view sprite, Color rays);

/// A white card for a list, as wide as a sheet's body.
SceneObject& AddRow(SceneObject& parent, std::string name, float height);
SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place);

struct Amount {
    SceneObject& object;
    Image& icon;
    Label& label;
};
/// An icon at the left, as tall as the place, and a figure beside it.
Amount AddAmount(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                 const TextStyle& style = theme::kBody);
/// The same on a dark capsule.
Amount AddPill(SceneObject& parent, std::string name, const Place& place, std::string_view icon);

struct Bar {
    SceneObject& object;
    /// Set its `m_FillAmount`.
    Image& fill;
    Label& label;
};
Bar AddBar(SceneObject& parent, std::string name, const Place& place, Color color);

/// A red disc on the parent's upper right corner that asks for attention. Its object is the label's parent.
struct Badge {
    SceneObject& object;
    Label& label;
};
Badge AddBadge(SceneObject& parent, std::string name = "Badge", Text text = "!");

/// A check mark on a green disc.
SceneObject& AddTick(SceneObject& parent, const Place& place, std::string name = "Tick");
/// A line of a list that names the rows below it. Its right half is free.
SceneObject& AddListHeading(SceneObject& rows, std::string name, std::string_view icon, Text title, float height = 84);

/// The columns of a row from the left: a square picture, the text, and a control at the right edge.
struct RowColumns {
    /// From the row's edges to the picture and to the control.
    float inset = theme::kGap;
    /// The picture's side.
    float picture = 0;
    /// The control's width; with none the text reaches to the inset.
    float control = 0;
    /// Between the text and what stands beside it.
    float gap = theme::kGap;

    Place Picture() const { return Place::Left(inset, 0, picture, picture); }
    /// The band between the picture and the control, less `top` and `bottom`.
    Place Text(float top = 0, float bottom = 0) const {
        return Place::Fill(TextLeft(), top, control > 0 ? inset + control + gap : inset, bottom);
    }
    Place Control(float height = theme::kTouch) const { return Place::Right(inset, 0, control, height); }
    float TextLeft() const { return inset + picture + gap; }
};

/// `count` cells of one width side by side across `width`, `gap` apart, as in a grid.
struct Cells {
    float width = theme::kRowWidth;
    int count = 1;
    float gap = theme::kGap;

    float Stride() const { return (width + gap) / static_cast<float>(count); }
    float CellWidth() const { return Stride() - gap; }
    /// The place of cell `index` from the left, as tall as `height`.
    Place At(int index, float height) const {
        return Place::Left(Stride() * static_cast<float>(index), 0, CellWidth(), height);
    }
};

/// A group that lays its active children out in a centred row, or in a column from the top.
SceneObject& AddRowLayout(SceneObject& parent, std::string name, const Place& place, float spacing = theme::kGap);
SceneObject& AddColumnLayout(SceneObject& parent, std::string name, const Place& place, float spacing = theme::kGap);

/// Covers the whole display however wide it is, and swallows taps.
Image& AddBackdrop(SceneObject& parent, Color color = theme::kBackdrop);
/// A place that reaches past the interface's column to the edges of any display.
Place WholeDisplay();

/// For a scene drawn for an upright display that fills its parent: on a display shorter than `height`, it is drawn
/// smaller to fit, while what `KeepFullSize` marks in it keeps its size, to be read and tapped, or is drawn at the
/// scale `least` at least.
void FitToHeight(SceneObject& stage, float height);
void KeepFullSize(SceneObject& object, std::optional<float> least = std::nullopt);

} // namespace ff::scene
