// A paged scroller: a strip of pages that follows the finger along one axis, and glides onto a page when let go.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class LerpSlider;

class SliderManager : public Component {
public:
    /// Sends the strip to the current page.
    void EvaluateScrollerPosition();
    /// The strip has pages only, and no items to choose among.
    void EvaluateItemSliderChanged() {}

    /// The strip, which carries a `LerpSlider`.
    Handle<SceneObject> m_Slider;
    /// Pages follow each other downwards, or else to the right.
    bool m_ScrollYAxis = true;
    /// From one page to the next.
    float m_ScrollButtonOffsetX = 1800;
    float m_ScrollButtonOffsetY = 800;
    /// How far a vertical strip can be pulled down.
    float m_InitPosY = -50;
    /// The number of pages, and the current one.
    int m_MaxItemInABox = 12;
    int m_CurrentBtnSetIndex = 0;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override { EvaluateMouseSlider(); }
    void EvaluateMouseSlider();
    void FollowPointer();
    void SetGoal(float coordinate);
    /// The strip's coordinate on the paging axis when it rests on a page.
    float RestPosition(int page) const;

    Handle<LerpSlider> m_LerpSlider;
    Vec3 m_SliderStartPos{};
    Vec2 m_MouseStartPos{};
    bool m_TakesInput = false;
    bool m_IsMouseDown = false;
};

} // namespace ff
