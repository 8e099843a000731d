/*
 * Moves a row of pages sideways as one group. Each frame, input changes the target `m_PosX`, and
 * `m_LerpPosX`, the position shown, glides after it. Drags, swipes and bar buttons all end in
 * `SetFocusedScreen`, which limits the index, announces a change, updates the bar and sets the
 * target to the page's rest position. The first frame must line up the pages before anything else,
 * because rest positions depend on the measured page width.
 */
#include "lifecycle/menu/MainMenuSlider.h"

#include <cmath>
#include <utility>

#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/menu/DynamicHorizontalLayout.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "shell/input/TouchManager.h"

namespace ff {

namespace {

/// Its badge stays when its button is pressed.
constexpr int kHomePage = 2;
/// Units moved for a finger's movement over the screen's whole width.
constexpr float kScrollSpeed = 1080;
constexpr float kSettleDistance = 2;
// Shares of a page.
constexpr float kTurningDrag = 0.25f;
constexpr float kLongestDrag = 0.65f;

} // namespace

void MainMenuSlider::OnActivated() {
    CEventManager::ListenWhileActive(this, &MainMenuSlider::OnFinishHideLoadingScreen);
    CEventManager::ListenWhileActive(this, &MainMenuSlider::OnFinishPlayfabDataLoading);
}

void MainMenuSlider::OnFirstFrame() {
    TouchManager::Instance();
    LineUpPages();
    const int lastPage = GameInstance::m_LastMainMenuSliderPageIndex;
    // -1 means that no page is remembered. As `m_LastPageIndex` also starts at -1, this first call
    // counts as a change and sets up the bar and the neighbours.
    SetFocusedScreen(lastPage == -1 ? m_StartIndex : lastPage, false);
    // Without this the row would glide in from the first page.
    m_LerpPosX = m_PosX;
    // With five pages 1080 apart and a margin of 100, this is -4320 - 100 = -4420.
    m_MinPosX = RestPosition(m_ScreenList.Count() - 1) - m_MaxPosX;
}

void MainMenuSlider::LineUpPages() {
    for (int i = 0; i < m_ScreenList.Count(); ++i) {
        SceneObject& page = *m_ScreenList[i];
        const auto pagesBefore = static_cast<float>(i);
        page.SetPosition(page.Position() + kRight * (pagesBefore * static_cast<float>(Display::Width())));
        page.SetParent(m_SliderGrp);
        page.SetAnchoredPosition(page.AnchoredPosition() + Vec2(2 * pagesBefore * m_WidthOffset, 0));
        page.SetActive(true);
    }
    // Measured after the gaps are added, so one page's step includes its gap. This is why two
    // pages are needed.
    m_UIWidth = m_ScreenList[1]->AnchoredPosition().x - m_ScreenList[0]->AnchoredPosition().x;
}

void MainMenuSlider::OnFrame() {
    if (GameInstance::m_CanDragMainMenuSlider)
        EvaluateScreenDrag();
    // Drops what is left of the glide by pulling the target back to the position shown.
    if (TouchManager::IsSnappingToFingerHorizontally())
        m_PosX = m_LerpPosX;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * TouchManager::Instance()->m_LerpSpeed);
    // A glide that covers a share of the remaining distance slows down as it nears its end, so the
    // last 2 units are skipped.
    if (std::abs(m_PosX - m_LerpPosX) < kSettleDistance)
        m_LerpPosX = m_PosX;
    UpdateSliderGroupPosition();
}

void MainMenuSlider::EvaluateScreenDrag() {
    const TouchManager& touch = *TouchManager::Instance();
    if (touch.m_IsDragging) {
        // Forgetting the press keeps a quick swipe from being read when this kind of drag ends.
        m_StartPressed = false;
        return;
    }
    if (touch.m_IsPressed) {
        m_StartPressed = true;
        const float pagesDragged = (m_PosX - RestPosition(m_LastPageIndex)) / m_UIWidth;
        // Moving the row left leads to the next page. From page 2 with a width of 1080, rest is
        // -2160: at -2500 the row is 0.31 of a page to the left, which picks page 3, while at
        // -2300 it is 0.13, which keeps page 2.
        m_PageIndex = m_LastPageIndex + (pagesDragged < -kTurningDrag) - (pagesDragged > kTurningDrag);
        m_PosX += touch.m_DragRatioX * kScrollSpeed;
    } else {
        SettleAfterPress();
    }
    const float rest = RestPosition(m_LastPageIndex);
    // One press can't pull the row further than 0.65 of a page, 702 units at a width of 1080. The
    // clamp to the row's ends comes second so that it wins on the first and last page.
    m_PosX = Clamp(m_PosX, rest - kLongestDrag * m_UIWidth, rest + kLongestDrag * m_UIWidth);
    m_PosX = Clamp(m_PosX, m_MinPosX, m_MaxPosX);
}

void MainMenuSlider::SettleAfterPress() {
    const TouchManager& touch = *TouchManager::Instance();
    // The exchange lets a swipe count on the first frame after a press only; otherwise it could
    // turn a page on each idle frame. A drag that has already picked another page ignores the
    // swipe, so one gesture turns one page.
    if (std::exchange(m_StartPressed, false) && m_PageIndex == m_LastPageIndex)
        m_PageIndex += touch.m_IsQuickSwipeXn - touch.m_IsQuickSwipeX;
    SetFocusedScreen(m_PageIndex, true);
}

void MainMenuSlider::SetFocusedScreen(int index, bool playSFX) {
    m_PageIndex = Clamp(index, 0, m_ScreenList.Count() - 1);
    GameInstance::m_LastMainMenuSliderPageIndex = m_PageIndex;
    // While nothing is pressed this method runs each frame, so sound, event and bar updates must
    // depend on a real change. The target is set regardless, which brings a short drag back to
    // rest.
    if (m_PageIndex != m_LastPageIndex) {
        if (playSFX)
            SoundManager::PlayAudio("SFX_MonsterMove", 0.15f, 3);
        AnnouncePage();
        m_BtmLayout->m_CurrentIndex = m_PageIndex;
        ShowOnlyNeighbours();
    }
    m_LastPageIndex = m_PageIndex;
    m_PosX = RestPosition(m_PageIndex);
}

void MainMenuSlider::ShowOnlyNeighbours() {
    for (int page = 0; page < m_CanvasGrpList.Count(); ++page) {
        // The neighbours stay visible because a drag uncovers them. On page 2 these are pages 1 to
        // 3.
        const bool isShown = std::abs(page - m_PageIndex) <= 1;
        m_CanvasGrpList[page]->m_Alpha = isShown ? 1 : 0;
        m_CanvasGrpList[page]->m_TakesInput = isShown;
    }
}

void MainMenuSlider::AnnouncePage() const {
    CEventManager::QueueEvent(CEventPlayer_MainMenuSliderUpdated(m_ScreenList[m_PageIndex], m_PageIndex));
}

void MainMenuSlider::OnPressBottomButton(int index) {
    SoundManager::PlayAudio("SFX_ButtonLightTap", 1, 1);
    SetFocusedScreen(index, true);
    if (index != kHomePage)
        m_BtmLayout->SetHighlightBottomButton(index, false, 0);
}

void MainMenuSlider::EvaluateSliderStartPos() {
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
}

void MainMenuSlider::UpdateSliderGroupPosition() {
    m_SliderGrp->SetAnchoredPosition({m_LerpPosX, 0});
}

void MainMenuSlider::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // During a drag the index can stand one beyond either end.
    if (m_ScreenList.HasIndex(m_PageIndex))
        AnnouncePage();
}

void MainMenuSlider::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    for (int i = 0; i < m_BtmLayout->m_ButtonList.Count(); ++i)
        m_BtmLayout->SetHighlightBottomButton(i, CPlayerData::m_ShowBottomButtonNotification[i], 0);
}

} // namespace ff
