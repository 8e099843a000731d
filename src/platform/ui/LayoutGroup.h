// Components that place their object's active children, in every frame's layout step. Children keep their sizes.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class LayoutGroup : public Component {
public:
    /// Places the children now.
    virtual void Arrange() = 0;

    float m_Spacing = 0;
    /// Kept free along the rectangle's edges.
    float m_Padding = 0;

protected:
    /// Puts a child's centre at a point in this object's own units.
    static void CenterAt(SceneObject& child, Vec2 point);
    Rect InnerRect() const;

private:
    void OnLayout() override { Arrange(); }
};

/// A row, in the middle of the height.
class HorizontalLayout : public LayoutGroup {
public:
    void Arrange() override;

    /// Where the row sits: 0 at the left, 0.5 in the middle, 1 at the right.
    float m_Alignment = 0.5f;
    /// Shares the whole width equally among the children.
    bool m_ControlsChildWidth = false;
};

/// A column, in the middle of the width.
class VerticalLayout : public LayoutGroup {
public:
    void Arrange() override;

    /// Where the column sits: 0 at the top, 0.5 in the middle, 1 at the bottom.
    float m_Alignment = 0;
    /// If not 0, a child that would pass the foot starts a new column this far across, from the top.
    float m_WrapStep = 0;
};

/// Rows of equal cells from the top, centred in the width.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columns, Vec2 cellSize) : m_Columns(columns), m_CellSize(cellSize) {}
    void Arrange() override;

    int m_Columns;
    Vec2 m_CellSize;
};

} // namespace ff
