/*
 * Builds the interface's small visual pieces out of child objects that carry images and labels.
 * The builders stack on one another: a panel is a box with an outline, and a pill or a bar lays
 * its icon or fill and its label over a panel, so the order of calls decides what is in front.
 * Measures taken from an object's own height are read once, while building. Two layout components
 * work as a pair afterwards: one shrinks a stage to its parent's height, the other finds that
 * stage from below and counters the shrinking.
 */
#include "scene/kit/Widgets.h"

#include <optional>

#include "platform/animation/Animator.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/kit/Motion.h"

namespace ff::scene {

using namespace theme;

namespace {

// Scales its object down, never up, until `m_Height` units fit into the parent's height.
class FitsHeight : public Component {
public:
    explicit FitsHeight(float height) : m_Height(height) {}

private:
    void OnLayout() override {
        const SceneObject* parent = Object().Parent();
        if (!parent)
            return;
        const Vec2 room = parent->Size();
        // With a height of 1920 and room for 1440 the scale is 0.75; with room for 2400 it stays
        // 1. A parent without height also gives 1, which keeps the division below from meeting
        // zero.
        const float scale = room.y > 0 ? std::min(room.y / m_Height, 1.0f) : 1;
        if (Object().LocalScale().x == scale)
            return;
        // Filling its parent, it is as much larger in its own units as it is drawn smaller.
        Object().SetLocalScale(scale);
        // The size is what is added to the stretched anchors: at scale 0.75 that is a third of the
        // room, so 1440 becomes 1920 units, drawn 1440 tall.
        Object().SetPlace(Place{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = room * (1 / scale - 1)});
    }

    const float m_Height;
};

/// Undoes as much of the scale of the stage that it stands in, and of no other, as keeps it drawn at `least` at least.
class KeepsFullSize : public Component {
public:
    KeepsFullSize(float scale, float least) : m_Scale(scale), m_Least(least) {}

private:
    void OnLayout() override {
        // The nearest fitted ancestor decides and ends the search; without one the object's scale
        // is left alone.
        for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
            if (!above->Get<FitsHeight>())
                continue;
            const float stage = above->LocalScale().y;
            // The division cancels the stage's own scale. With an own scale of 1, a least of 0.8
            // and a stage at 0.75, this sets about 1.067, drawn at 0.8; with the stage at 0.9 it
            // sets 1, and the object shrinks along with it.
            const float scale = stage > 0 ? std::max(m_Scale * stage, m_Least) / stage : m_Scale;
            if (Object().LocalScale().y != scale)
                Object().SetLocalScale(scale);
            return;
        }
    }

    const float m_Scale;
    const float m_Least;
};

/// A card's white ground stands in its edge, which shows thicker at the foot.
constexpr float kCardEdge = 3;
constexpr float kCardFoot = 9;
/// Between an amount's icon and its figure.
constexpr float kAmountGap = 10;
/// A bar's figure reaches a little above and below the track.
const Place kBarLabel = Place::Fill(16, -6, 16, -6);
/// A badge sits over its parent's upper right corner, and widens with its digits.
constexpr float kBadgeOverhang = -10;
constexpr float kBadgeSide = 56;
constexpr float kBadgePerDigit = 21;
const Place kBadgeLabel = Place::Fill(4, 0, 4, 0);
/// A list's heading: its icon and title from the left, over half the row.
constexpr float kHeadingInset = 8;
// `kRowWidth` is 1000, so the title's place is 560 wide and runs from 8 to 568.
constexpr float kHeadingReach = 60;
constexpr float kHeadingHeight = 72;

} // namespace

Image& AddBox(SceneObject& parent, std::string name, const Place& place, Color color, float corner) {
    auto& image = parent.AddChild(std::move(name), place).Add<Image>();
    image.m_Color = color;
    image.m_CornerRadius = corner;
    return image;
}

Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color, float corner) {
    Image& image = AddBox(parent, std::move(name), place, color, corner);
    image.m_OutlineWidth = kOutline;
    image.m_OutlineColor = kInk;
    return image;
}

Image& AddWell(SceneObject& parent, std::string name, const Place& place) {
    return AddBox(parent, std::move(name), place, kWell, kCorner - 4);
}

Image& AddIcon(SceneObject& parent, std::string name, const Place& place, std::string_view sprite) {
    // Not made with `AddBox`, so the image keeps its default colour and corner; `AddShowpiece`
    // tints its rays afterwards.
    auto& image = parent.AddChild(std::move(name), place).Add<Image>();
    image.m_Sprite = Sprite(sprite);
    return image;
}

Label& AddLabel(SceneObject& parent, std::string name, const Place& place, Text text, const TextStyle& style) {
    constexpr float kOutlinePerSize = 0.11f;
    auto& label = parent.AddChild(std::move(name), place).Add<Label>();
    label.SetText(std::move(text));
    label.m_Size = style.size;
    label.m_Color = style.color;
    label.m_Align = style.align;
    label.m_IsParagraph = style.isParagraph;
    if (style.isOutlined) {
        // The outline grows with the type: 4.62 units at size 42.
        label.m_OutlineWidth = style.size * kOutlinePerSize;
        label.m_OutlineColor = kInk;
    }
    return label;
}

Image& AddShowpiece(SceneObject& parent, const Place& place, std::string_view sprite, Color rays) {
    SceneObject& stage = parent.AddChild("Showpiece", place);
    // A negative inset reaches outside the stage. On one 300 tall the rays stand out by 36 units
    // on each side, while the icon keeps 42 inside.
    Image& shine = AddIcon(stage, "Rays", Place::Fill(-stage.Size().y * 0.12f), "fx/rays");
    shine.m_Color = rays.WithAlpha(0.6f);
    AddSpin(shine.Object());
    return AddIcon(stage, "Icon", Place::Fill(stage.Size().y * 0.14f), sprite);
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& card = AddBox(parent, std::move(name), place, kWellEdge).Object();
    // The ground's radius is smaller by the edge's width, 25 within 28, so that the two curves run
    // parallel at the upper corners.
    AddBox(card, "Ground", Place::Fill(kCardEdge, kCardEdge, kCardEdge, kCardFoot), kRow, kCorner - kCardEdge);
    return card;
}

SceneObject& AddRow(SceneObject& parent, std::string name, float height) {
    return AddCard(parent, std::move(name), Place::Size(kRowWidth, height));
}

Amount AddAmount(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                 const TextStyle& style) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    // The height gives the icon its square and the label its left end, so `place` must yield a
    // real height here; a later resize doesn't move them.
    const float height = object.Size().y;
    return {object, AddIcon(object, "Icon", Place::Left(0, 0, height, height), icon),
            AddLabel(object, "Amount", Place::Fill(height + kAmountGap, 0, 0, 0), "", style.Left())};
}

Amount AddPill(SceneObject& parent, std::string name, const Place& place, std::string_view icon) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    const float height = object.Size().y;
    // At a height of 100 the capsule starts 25 in and is 80 tall, so the icon stands out over its
    // left end, above and below.
    AddPanel(object, "Capsule", Place::Fill(height * 0.25f, height * 0.1f, 0, height * 0.1f), kHeader, kRound);
    return {object, AddIcon(object, "Icon", Place::Left(0, 0, height, height), icon),
            AddLabel(object, "Amount", Place::Fill(height, 0, height * 0.25f, 0), "", kLight.Sized(height * 0.48f))};
}

Bar AddBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& track = AddPanel(parent, std::move(name), place, kHeader.Darker(0.15f), kRound).Object();
    Image& fill = AddBox(track, "Fill", Place::Fill(kOutline), color.Lighter(0.25f), kRound);
    fill.m_BottomColor = color;
    // The fill is cut by `m_FillAmount` rather than resized, so its place stays inset by the
    // track's outline.
    fill.m_Fill = EFill::FromLeft;
    return {track, fill, AddLabel(track, "Label", kBarLabel, "", kLight.Sized(32))};
}

Badge AddBadge(SceneObject& parent, std::string name, Text text) {
    SceneObject& disc =
        AddPanel(parent, std::move(name), Place::TopRight(kBadgeOverhang, kBadgeOverhang, kBadgeSide, kBadgeSide),
                 kRefuse, kRound)
            .Object();
    AddPulse(disc);
    Label& label = AddLabel(disc, "Label", kBadgeLabel, std::move(text), kLight.Sized(34));
    // The animator refits the disc from the text shown, so callers only set the label. It holds
    // references to both objects and sits on the label's own, a child of the disc.
    label.Object().Add<Animator>([&disc, &label](const Animator&, float, float) {
        // One character asks for 42 and gets the least width, 56; two give 63, three 84.
        const float width = std::max(kBadgeSide, kBadgePerDigit * static_cast<float>(label.Shown().size() + 1));
        disc.SetPlace(Place::TopRight(kBadgeOverhang, kBadgeOverhang, width, kBadgeSide));
    });
    return {disc, label};
}

SceneObject& AddTick(SceneObject& parent, const Place& place, std::string name) {
    SceneObject& disc = AddPanel(parent, std::move(name), place, kBuy, kRound).Object();
    // A seventh of the height is left free on each side: a disc of 70 holds an icon of 50.
    AddIcon(disc, "Icon", Place::Fill(disc.Size().y / 7), "icons/check");
    return disc;
}

SceneObject& AddListHeading(SceneObject& rows, std::string name, std::string_view icon, Text title, float height) {
    SceneObject& heading = rows.AddChild(std::move(name), Place::Size(kRowWidth, height));
    AddAmount(heading, "Title", Place::Left(kHeadingInset, 0, kRowWidth / 2 + kHeadingReach, kHeadingHeight), icon,
              kHeading)
        .label.SetText(std::move(title));
    return heading;
}

SceneObject& AddRowLayout(SceneObject& parent, std::string name, const Place& place, float spacing) {
    SceneObject& group = parent.AddChild(std::move(name), place);
    group.Add<HorizontalLayout>().m_Spacing = spacing;
    return group;
}

SceneObject& AddColumnLayout(SceneObject& parent, std::string name, const Place& place, float spacing) {
    SceneObject& group = parent.AddChild(std::move(name), place);
    group.Add<VerticalLayout>().m_Spacing = spacing;
    return group;
}

void FitToHeight(SceneObject& stage, float height) {
    stage.Add<FitsHeight>(height);
}

void KeepFullSize(SceneObject& object, std::optional<float> least) {
    // The scale at the time of the call counts as the full size, so set it before. Without `least`
    // it is also the lower limit, which cancels the stage's shrinking entirely.
    const float scale = object.LocalScale().y;
    object.Add<KeepsFullSize>(scale, least.value_or(scale));
}

Place WholeDisplay() {
    constexpr float kBeyondAnyEdge = -6000;
    // Only the sides reach out, 6000 units each; top and bottom are the parent's, which must
    // itself span the display's height.
    return Place::Fill(kBeyondAnyEdge, 0, kBeyondAnyEdge, 0);
}

Image& AddBackdrop(SceneObject& parent, Color color) {
    Image& backdrop = AddBox(parent, "Backdrop", WholeDisplay(), color, 0);
    // Blocks the pointer for what lies behind; content added to the same parent afterwards is in
    // front of it.
    backdrop.m_BlocksPointer = true;
    return backdrop;
}

} // namespace ff::scene
