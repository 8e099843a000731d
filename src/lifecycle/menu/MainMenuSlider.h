// A row of full-screen pages, turned by a sideways drag, a quick swipe or the buttons of its bar.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class CanvasGroup;
class DynamicHorizontalLayout;
struct CEventPlayer_FinishHideLoadingScreen;
struct CFabEvent_FinishPlayfabDataLoading;

class MainMenuSlider : public Component {
public:
    /// The index is limited to the pages there are.
    void SetFocusedScreen(int index, bool playSFX);
    void OnPressBottomButton(int index);
    void EvaluateSliderStartPos();
    void UpdateSliderGroupPosition();

    /// Two pages or more, all in the same place; the first frame lines them up.
    ObjectList m_ScreenList;
    List<Handle<CanvasGroup>> m_CanvasGrpList;
    Handle<SceneObject> m_SliderGrp;
    Handle<DynamicHorizontalLayout> m_BtmLayout;
    int m_StartIndex = 2;
    /// Half the gap between two pages.
    float m_WidthOffset = 0;
    /// How far the first page can be pulled to the right, and the last to the left.
    float m_MaxPosX = 100;

    /// The focused page; during a drag, the one that a release would pick.
    int m_PageIndex = 0;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);

    void LineUpPages();
    void EvaluateScreenDrag();
    void SettleAfterPress();
    void ShowOnlyNeighbours();
    void AnnouncePage() const;
    float RestPosition(int page) const { return -m_UIWidth * static_cast<float>(page); }

    int m_LastPageIndex = -1;
    bool m_StartPressed = false;
    /// From one page to the next.
    float m_UIWidth = 0;
    float m_MinPosX = 0;
    /// The position shown, which glides towards `m_PosX`.
    float m_LerpPosX = 0;
    float m_PosX = 0;
};

} // namespace ff
