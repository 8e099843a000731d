/*
 * Keeps two heights, a target that the finger moves and a shown one that glides after it, and
 * places the content group at the shown one. In each frame of an open, loaded screen the end of
 * the list is measured before the drag, which is clamped to it. That end comes from a marker hung
 * on the last shown row and compared with a point at the lower edge. Opening starts short waits,
 * because rows must be arranged before they can be measured.
 */
#include "shell/screens/GenericSliderScreen.h"

#include "core/events/AppEvents.h"
#include "core/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "shell/input/TouchManager.h"

namespace ff {

namespace {

// Seconds that leave a screen the time to arrange its rows first.
constexpr float kRowEvaluationDelay = 0.01f;
constexpr float kScrollToRowDelay = 0.02f;
constexpr float kEndSearchDelay = 0.05f;

/// At this speed the list stays under the finger, on a tall screen too.
float DisplayHeightInUnits() {
    return static_cast<float>(Display::Height()) / Canvas::PixelsPerUnit();
}

} // namespace

// ---- Life

void GenericSliderScreen::OnCreated() {
    m_UIList.assign(m_PoolUIGrp->Children().begin(), m_PoolUIGrp->Children().end());
    if (m_InitParentToPoolGrp)
        SetAllActive(m_UIList, false);
    m_DefaultMinimizedY = m_AnimGrp->UpperRightOffset().y;
}

void GenericSliderScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &GenericSliderScreen::OnGameDataFinishLoaded);
    CEventManager::ListenWhileActive(this, &GenericSliderScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &GenericSliderScreen::OnFinishHideLoadingScreen);
}

void GenericSliderScreen::OnFirstFrame() {
    ModalScreen::OnFirstFrame();
    TouchManager::Instance();
}

void GenericSliderScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    Init();
}

void GenericSliderScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_FinishHideLoadingScreen = true;
    // If the data came first, Init has run already. Data that comes after this runs Init again, so
    // overrides have to bear a second call.
    if (!m_FinishLoading)
        Init();
}

void GenericSliderScreen::Init() {
    m_FinishLoading = true;
    if (m_EvalSliderMaxOnInit)
        Start(EvaluateActiveRestockUIScroller());
}

void GenericSliderScreen::OnFrame() {
    if (!m_FinishLoading || !m_IsScreenOpen)
        return;
    ModalScreen::OnFrame();
    EvaluateScrollMaxPos();
    EvaluateScreenDrag();
}

// ---- Opening and closing

void GenericSliderScreen::OnOpenScreen() {
    if (m_ResetScrollPosOnOpen)
        m_LerpPosX = m_PosX = 0;
    // A drag ratio of 0.1 on a screen 960 units tall then moves the target 96 units, as far as the
    // finger went.
    m_ScrollSpeed = DisplayHeightInUnits();
    UpdateSliderGroupPosition();
    Start(DelayCanEvaluateMaxScrollPos());
    ComeToFront();
    // The base's OnOpenScreen is not called, so the main menu's slider is held by
    // ModalScreen::OnFrame rather than here.
    m_IsScreenOpen = true;
    m_ScreenGroup->SetActive(true);
    PlayOpenSound();
    if (m_EvalSliderMaxOnOpen)
        Start(EvaluateActiveRestockUIScroller());
}

void GenericSliderScreen::OnCloseScreen() {
    m_CanEvaluateMaxScrollPos = false;
    ModalScreen::OnCloseScreen();
}

void GenericSliderScreen::PlayOpenSound() {
    // A screen opened behind the loading screen makes no sound.
    if (m_FinishHideLoadingScreen)
        ModalScreen::PlayOpenSound();
}

void GenericSliderScreen::PlayCloseSound() {
    if (m_FinishHideLoadingScreen)
        SoundManager::GenericMenuClose(1.2f, 1);
}

void GenericSliderScreen::OnPressMinMaximize() {
    m_IsMinimized = !m_IsMinimized;
    m_AnimGrp->SetUpperRightOffset(
        {m_AnimGrp->UpperRightOffset().x, m_IsMinimized ? m_MaximizePosY : m_DefaultMinimizedY});
}

// ---- The end of the list

Routine GenericSliderScreen::EvaluateActiveRestockUIScroller() {
    co_await Wait(kRowEvaluationDelay);
    m_ActiveUIList.clear();
    for (const auto& row : m_UIList)
        if (row->IsActive())
            m_ActiveUIList.push_back(row);
    MeasureEnd();
}

Routine GenericSliderScreen::DelayCanEvaluateMaxScrollPos() {
    co_await Wait(kEndSearchDelay);
    m_CanEvaluateMaxScrollPos = true;
}

// In every frame, as rows come and go and the window may change its size while the screen is open.
void GenericSliderScreen::EvaluateScrollMaxPos() {
    if (m_CanEvaluateMaxScrollPos)
        MeasureEnd();
}

// In the layout's order rather than the pool's: screens sort their rows, and put headings and footers among them.
SceneObject* GenericSliderScreen::LastShownRow() const {
    const auto& rows = m_VerticalLayoutGrp->Children();
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const SceneObject* row) { return row->IsActive(); });
    return last == rows.rend() ? nullptr : *last;
}

void GenericSliderScreen::HangEndMarker() {
    SceneObject* row = LastShownRow();
    // With no row shown, the marker waits on the comparer itself, at distance zero.
    SceneObject* parent = row ? row : m_ScrollEndComparer.Get();
    if (m_ScrollEndPos->Parent() != parent)
        m_ScrollEndPos->SetParent(parent);
    m_ScrollEndPos->SetAnchoredPosition({0, row ? m_ScrollEndPosOffsetYAmount : 0});
}

void GenericSliderScreen::MeasureEnd() {
    // Rows that were moved in this frame have not been laid out yet.
    if (auto* layout = m_VerticalLayoutGrp->Get<LayoutGroup>())
        layout->Arrange();
    // Only after the layout has run, since the marker's place depends on its row. A list shorter
    // than its view gives a negative height, which becomes 0, so it does not scroll.
    HangEndMarker();
    m_MaxPosX = LastShownRow() ? std::max(0.0f, PositionAtComparer(*m_ScrollEndPos)) : 0;
}

float GenericSliderScreen::PositionAtComparer(const SceneObject& object) const {
    // The height of one unit in pixels. With the group at 100, 2 pixels to a unit and the object
    // 300 pixels below the comparer, the result is 100 + 150 = 250. Scrolling raises the first
    // term by as much as it lowers the second, so the result is the same wherever the list stands.
    const float pixelsPerUnit = m_SliderGrp->ToWorld()[1].y;
    const float pixelsBelow = m_ScrollEndComparer->Position().y - object.Position().y;
    return m_SliderGrp->AnchoredPosition().y + (pixelsPerUnit > 0 ? pixelsBelow / pixelsPerUnit : 0);
}

// ---- Scrolling

void GenericSliderScreen::EvaluateScreenDrag() {
    const TouchManager& touch = *TouchManager::Instance();
    m_PosX += m_ScrollSpeed * touch.m_DragRatioY;
    // With the default limits a held list can be pulled to -100 at the top. On release the target
    // is clamped back to 0 and the shown position glides home, which makes the ends elastic.
    m_PosX = touch.m_IsPressed ? Clamp(m_PosX, m_MinPosX - m_MinHardLimit, m_MaxPosX + m_MaxHardLimit)
                               : Clamp(m_PosX, m_MinPosX, m_MaxPosX);
    // A new touch drops the rest of a glide by making the shown position the target. It comes
    // after the ratio and the clamp, and overrides both.
    if (TouchManager::IsSnappingToFinger())
        m_PosX = m_LerpPosX;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * touch.m_LerpSpeed);
    UpdateSliderGroupPosition();
}

void GenericSliderScreen::UpdateSliderGroupPosition() {
    m_SliderGrp->SetAnchoredPosition({0, m_LerpPosX});
}

void GenericSliderScreen::ScrollToUI(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY) {
    MeasureEnd();
    // MeasureEnd has just renewed m_MaxPosX. Without the snap only the target changes here, and
    // OnFrame does the gliding.
    m_PosX = Clamp(PositionAtComparer(*targetUI) + offsetY, m_MinPosX, m_MaxPosX);
    if (instantSnapToPos)
        m_LerpPosX = m_PosX;
    UpdateSliderGroupPosition();
}

void GenericSliderScreen::ScrollToUIDelayed(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY) {
    Start(DelayScroll(targetUI, instantSnapToPos, offsetY));
}

Routine GenericSliderScreen::DelayScroll(Handle<SceneObject> targetUI, bool instantSnapToPos, float offsetY) {
    co_await Wait(kScrollToRowDelay);
    ScrollToUI(targetUI, instantSnapToPos, offsetY);
}

} // namespace ff
