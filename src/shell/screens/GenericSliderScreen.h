// The base of the list screens: a pool of rows, and a list that follows the finger with a fling and elastic ends.
//
// Scroll positions are heights of the content group in interface units, whatever the X in their names: 0 at the top
// of the list, growing towards its end. Overrides call the base first; for the back key, override `OnBackKey`.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CFabEvent_FinishPlayfabDataLoading;

class GenericSliderScreen : public ModalScreen {
public:
    /// Runs when the server's data is in, or in offline play when the loading screen has gone.
    virtual void Init();

    void OnPressMinMaximize();
    /// Scrolls until the row stands `offsetY` units above the list's lower edge, as far as the list's ends allow.
    void ScrollToUI(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY);
    /// The same a moment later, for a screen that has only just been opened.
    void ScrollToUIDelayed(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY);

    /// To be started after rows were shown or hidden.
    Routine EvaluateActiveRestockUIScroller();
    Routine DelayCanEvaluateMaxScrollPos();

    /// Each row's component of that kind, or an empty handle for a row without one.
    template <class T>
    List<Handle<T>> CastUIListTo() const {
        List<Handle<T>> rows;
        for (const auto& row : m_UIList)
            rows.push_back(row->template Get<T>());
        return rows;
    }

    // ---- Set by the scene

    /// The panel's frame, whose top edge moves when the screen is minimised.
    Handle<SceneObject> m_AnimGrp;
    /// Holds the rows at first, and later those that are not in use.
    Handle<SceneObject> m_PoolUIGrp;
    /// Lays out the rows that are shown.
    Handle<SceneObject> m_VerticalLayoutGrp;
    /// The content group, which scrolls.
    Handle<SceneObject> m_SliderGrp;
    /// Stays at the lower edge of the visible part of the list.
    Handle<SceneObject> m_ScrollEndComparer;
    /// Hangs under the last row. The list ends where it meets the comparer.
    Handle<SceneObject> m_ScrollEndPos;
    /// The end marker's height, from its anchor on the last row.
    float m_ScrollEndPosOffsetYAmount = 0;

    bool m_ResetScrollPosOnOpen = true;
    /// Every row starts hidden.
    bool m_InitParentToPoolGrp = true;
    bool m_EvalSliderMaxOnInit = true;
    bool m_EvalSliderMaxOnOpen = false;
    /// The frame's top edge while minimised, as an offset from its anchor.
    float m_MaximizePosY = -100;
    float m_MinPosX = 0;
    /// How far a finger can pull the list past its top and its end.
    float m_MinHardLimit = 100;
    float m_MaxHardLimit = 100;

    // ---- State

    /// The children of the pool at creation, and those of them that were active at the last evaluation.
    ObjectList m_UIList;
    ObjectList m_ActiveUIList;
    bool m_FinishLoading = false;
    bool m_FinishHideLoadingScreen = false;
    bool m_IsMinimized = false;
    float m_MaxPosX = 5000;
    /// The position shown, which glides towards `m_PosX`.
    float m_LerpPosX = 0;
    float m_PosX = 0;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void PlayOpenSound() override;
    void PlayCloseSound() override;

    virtual void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {}
    virtual void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    virtual void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);

    void EvaluateScrollMaxPos();
    void EvaluateScreenDrag();
    void UpdateSliderGroupPosition();

    bool m_CanEvaluateMaxScrollPos = false;

private:
    Routine DelayScroll(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY);
    SceneObject* LastShownRow() const;
    void HangEndMarker();
    void MeasureEnd();
    /// The scroll position at which something in the list is level with the comparer.
    float PositionAtComparer(const SceneObject& object) const;

    float m_DefaultMinimizedY = 0;
    /// Units scrolled for a finger's movement over the screen's whole height.
    float m_ScrollSpeed = 1;
};

} // namespace ff
