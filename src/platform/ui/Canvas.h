// The root of a tree of interface rectangles, and the components that act on whole branches of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/List.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

enum class ECanvasSpace {
    /// Over everything. The canvas, which has no rectangle above it, is a centred column of 1080 to 1440 units
    /// across that scales with the display. Upright it is at least 1920 units tall; on a display wider than tall it
    /// may be as short as `kShortest`. Its branches' world positions are pixels.
    Screen,
    /// In the 3D view, tested against its depth. It is read from behind, like a camera's picture: x right, y up.
    World,
};

class CanvasGroup;
class Clip;

/// What the objects above an interface object make of it.
struct Inherited {
    float alpha = 1;
    bool takesInput = true;
    /// In pixels; on screen canvases only.
    std::optional<Rect> clip;
};

class Canvas : public ListedComponent<Canvas> {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr float kWidestColumn = 1440;
    /// The least height of the canvas, which every screen fits.
    static constexpr float kShortest = 960;
    /// Points per unit that keep a fingertip's 44 points and a caption's 12: those of a phone 412 points wide.
    static constexpr float kLeastPointsPerUnit = 412.0f / kReferenceSize.x;

    explicit Canvas(ECanvasSpace space = ECanvasSpace::Screen, int order = 0) : m_Space(space), m_Order(order) {}

    /// World canvases from far to near, then screen canvases by order.
    static std::vector<Canvas*> InDrawingOrder();
    static float PixelsPerUnit();

    /// Visits the shown objects from back to front, the canvas's own first. Canvases don't nest. `leave` hears of each
    /// object again once its branch has been visited.
    void Walk(const std::function<void(SceneObject&, const Inherited&)>& visit,
              const std::function<void(SceneObject&)>& leave = {}) const;
    /// Sizes a screen canvas to the display. It happens by itself once the scene runs.
    void FitToDisplay();

    const ECanvasSpace m_Space;
    const int m_Order;

private:
    /// A shown object, in the order of the walk.
    struct Step {
        SceneObject* object;
        std::uint64_t version;
        /// Where its branch ends among the steps.
        std::uint32_t end;
        const CanvasGroup* group;
        const Clip* clip;
    };

    void OnActivated() override;
    void OnLayout() override;
    /// Finds the shown objects again, unless none of them, and not the canvas's own, has changed its `Version`.
    void UpdateSteps() const;
    void AddSteps(SceneObject& object) const;

    /// The display's size and its pixels per point.
    Vec3 m_FittedDisplay{};
    /// The canvas's own object's version, whether it is shown or not, when the steps were found.
    mutable std::uint64_t m_StepsVersion = 0;
    mutable std::vector<Step> m_Steps;
};

/// Fades a branch, or makes the pointer pass through it.
class CanvasGroup : public Component {
public:
    float m_Alpha = 1;
    bool m_TakesInput = true;
};

/// Cuts a branch to this object's rectangle, or to that of `m_Area` if it has one, for the eye and for the pointer.
/// With an area of its own, the branch may move behind a window that stays.
class Clip : public Component {
public:
    Handle<SceneObject> m_Area;

    const SceneObject& Area() const { return m_Area ? *m_Area : Object(); }
};

/// Keeps a branch from being seen half drawn. While a picture or a label in it has yet to be rasterised, the stand-in
/// is drawn in its place, or nothing. The stand-in's own pictures are drawn, shown or hidden, but not its branch.
class DrawnWhole : public Component {
public:
    Handle<SceneObject> m_StandIn;
    /// Drawn after the branch and belonging to it, such as a mark on a card's face: left out with their branches
    /// while the stand-in shows.
    List<Handle<SceneObject>> m_Companions;
    /// Only the first frame of the branch has to be whole, as for a panel that opens with all its words: after that
    /// it draws what it can, as a list that scrolls new rows in does.
    bool m_IsHeldAtFirstOnly = false;
};

/// Lets the pointer reach the canvas or the camera on the same object, while it is enabled.
class Raycaster : public Component {};

/// Marks the point that the player is being asked to tap.
class HintMarker : public ListedComponent<HintMarker> {};

} // namespace ff
