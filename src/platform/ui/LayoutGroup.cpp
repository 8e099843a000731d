/*
 * Places an object's active children in a row, a column or a grid inside its padded rectangle.
 * Each Arrange walks the children in order, works out a centre for every active one and hands it
 * to CenterAt, which does the moving. Heights grow upwards, so columns and grid rows count down
 * from the top edge.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

/// The length of the active children laid end to end along an axis, and how many they are.
std::pair<float, int> Measure(const SceneObject& parent, int axis, float spacing) {
    float length = 0;
    int count = 0;
    for (const SceneObject* child : parent.Children()) {
        if (child->IsActive()) {
            length += child->Size()[axis] + (count > 0 ? spacing : 0);
            ++count;
        }
    }
    return {length, count};
}

} // namespace

void LayoutGroup::CenterAt(SceneObject& child, Vec2 point) {
    // Moving a child dirties its whole branch, so one that is in place is left alone.
    constexpr float kTolerance = 0.01f;
    const Vec2 move = point - child.LocalRect().Center() - Vec2(child.LocalPosition());
    if (std::abs(move.x) > kTolerance || std::abs(move.y) > kTolerance)
        child.SetAnchoredPosition(child.AnchoredPosition() + move);
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = Object().LocalRect();
    return {rect.min + m_Padding, rect.max - m_Padding};
}

void HorizontalLayout::Arrange() {
    const Rect inner = InnerRect();
    const auto [length, count] = Measure(Object(), 0, m_Spacing);
    // A spacing is added for the one gap that n children lack: 340 wide with 20 between 3 gives
    // 360 / 3 - 20 = 100 each.
    const float share = count > 0 ? (inner.Size().x + m_Spacing) / static_cast<float>(count) - m_Spacing : 0;
    float x = inner.min.x + (m_ControlsChildWidth ? 0 : (inner.Size().x - length) * m_Alignment);
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive())
            continue;
        if (m_ControlsChildWidth && child->Size().x != share)
            child->SetSize({share, child->Size().y});
        CenterAt(*child, {x + child->Size().x / 2, inner.Center().y});
        x += child->Size().x + m_Spacing;
    }
}

void VerticalLayout::Arrange() {
    const Rect inner = InnerRect();
    const float top = inner.max.y - (inner.Size().y - Measure(Object(), 1, m_Spacing).first) * m_Alignment;
    float x = inner.Center().x;
    float y = top;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive())
            continue;
        // The first child of a column stays even if it is too tall, or it would leave an empty
        // column behind.
        if (m_WrapStep != 0 && y != top && y - child->Size().y < inner.min.y) {
            x += m_WrapStep;
            y = top;
        }
        CenterAt(*child, {x, y - child->Size().y / 2});
        y -= child->Size().y + m_Spacing;
    }
}

void GridLayout::Arrange() {
    const Rect inner = InnerRect();
    const Vec2 pitch = m_CellSize + m_Spacing;
    // Half of the pitches between the outer columns: with 3 columns 100 apart, the first centre is
    // 100 left of the middle.
    const Vec2 first{inner.Center().x - pitch.x * static_cast<float>(m_Columns - 1) / 2,
                     inner.max.y - m_CellSize.y / 2};
    int index = 0;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive())
            continue;
        // With 3 columns, index 4 goes to column 1 of row 1, both counted from 0. At least one
        // column is needed to divide by.
        CenterAt(*child, first + pitch * Vec2(index % m_Columns, -(index / m_Columns)));
        ++index;
    }
}

} // namespace ff
