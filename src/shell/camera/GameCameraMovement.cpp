/*
 * Turns drags, pinches and wheel turns into a target pan and a target field of view, then eases
 * the camera towards both. Input handlers and SetViewObject mostly change targets;
 * UpdateCameraPosition, last in the frame, does the moving. A focused object suspends dragging and
 * zooming and supplies the pan target itself. GetScreenPoint and ViewScale read the eased view, so
 * what they return follows the zoom as it is seen.
 */
#include "shell/camera/GameCameraMovement.h"

#include <fmt/format.h>

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "shell/input/TouchManager.h"

namespace ff {
namespace {

constexpr Vec2 kEntrancePan{-0.35f, -0.25f};
constexpr float kZoomPerPinchedPixel = 0.1f;
constexpr float kZoomPerWheelTurn = 15;
/// Per second.
constexpr float kZoomEasing = 8;
/// Pop-ups are lifted this far at `kFullLiftView` and closer, and not at all at the widest view.
constexpr float kPopupLift = 0.075f;
constexpr float kFullLiftView = 10;

float ClampView(float fieldOfView) {
    return Clamp(fieldOfView, GameCameraMovement::kNarrowestView, GameCameraMovement::kWidestView);
}

/// A drag comes as a share of the screen's width, and a wider window shows more floor across it.
float WidthOverUsual() {
    // Compares proportions, not sizes: twice the reference width at the reference height gives 2,
    // while doubling both gives 1.
    const Vec2 stretch = Display::Size() / Canvas::kReferenceSize;
    return stretch.x / stretch.y;
}

bool IsPinching() {
    return Input::Touches().Count() == 2;
}

/// Pixels by which the two fingers closed in this frame.
float PinchAmount() {
    const Touch& a = Input::Touches()[0];
    const Touch& b = Input::Touches()[1];
    // Subtracting the deltas recovers last frame's positions. Fingers that go from 300 to 280
    // pixels apart give 20, and a positive amount widens the view.
    return Distance(a.position - a.delta, b.position - b.delta) - Distance(a.position, b.position);
}

} // namespace

void GameCameraMovement::OnFrame() {
    const bool isPastFirstTutorial = CPlayerData::m_TutorialIndex > 0 || CPlayerData::m_HasFinishedTutorial;
    // Focus is tested here as well as in EvaluateFocusObject, so a drag can't compete with the
    // followed object for the pan target.
    if (GameInstance::m_CanDragMainMenuSlider && !m_FocusTarget && isPastFirstTutorial) {
        EvaluateScreenDrag();
        EvaluateZoom();
    }
    EvaluateFocusObject();
    UpdateCameraPosition();
}

void GameCameraMovement::EvaluateScreenDrag() {
    if (IsPinching())
        return;
    m_PosX += TouchManager::Instance()->m_FreeDragRatioX * m_ScrollSpeed * WidthOverUsual();
    m_PosY -= TouchManager::Instance()->m_FreeDragRatioY * m_ScrollSpeedY;

    // The offsets cross over: y shifts the bounds of x, and x those of y. Both are taken before
    // either axis is clamped, so the order of the clamps doesn't matter. With bounds of -3 to 3 on
    // both axes and y at 2, x is held to -1 to 5.
    const float offsetX = m_FocusTarget ? 0 : Clamp(m_PosY, m_MinPosY, m_MaxPosY);
    const float offsetY = m_FocusTarget ? 0 : Clamp(m_PosX, m_MinPosX, m_MaxPosX);
    const float give = TouchManager::Instance()->m_IsPressed ? 1 : 0;
    m_PosX = Clamp(m_PosX, m_MinPosX + offsetX - give * m_MinHardLimit, m_MaxPosX + offsetX + give * m_MaxHardLimit);
    m_PosY = Clamp(m_PosY, m_MinPosY + offsetY - give * m_MinHardLimitY, m_MaxPosY + offsetY + give * m_MaxHardLimitY);
    // The plain bounds have the last word: in the example above x ends at 3 at the most, and the
    // hard limits can't push it further.
    m_PosX = Clamp(m_PosX, m_MinPosX, m_MaxPosX);
    m_PosY = Clamp(m_PosY, m_MinPosY, m_MaxPosY);

    // Making the present place the target drops whatever glide is left.
    if (TouchManager::IsSnappingToFinger()) {
        m_PosX = m_LerpPosX;
        m_PosY = m_LerpPosY;
    }
}

void GameCameraMovement::EvaluateZoom() {
    const bool hasTouch = Input::IsTouchSupported();
    // With touch support, zooming needs two fingers; otherwise the wheel is read every frame.
    if (!hasTouch || IsPinching()) {
        const float amount = hasTouch ? PinchAmount() : Input::Wheel();
        if (m_DebugText)
            m_DebugText->SetText(fmt::format("{}", amount));
        // At a scroll speed of 1, a pinch of 20 pixels moves the target by 2 degrees.
        Zoom(amount, m_ScrollSpeed * (hasTouch ? kZoomPerPinchedPixel : kZoomPerWheelTurn));
    }
    // SetViewObject stores its target unclamped, so the eased view is limited here too.
    m_CameraComp->m_FieldOfView = ClampView(m_CameraComp->m_FieldOfView);
}

void GameCameraMovement::Zoom(float deltaMagnitudeDiff, float speed) {
    m_FocusTargetFOV = ClampView(m_FocusTargetFOV + speed * deltaMagnitudeDiff);
}

void GameCameraMovement::SetViewObject(SceneObject* caller, float targetFOV, bool isPressingCycleButton) {
    m_FocusTarget = caller;
    if (!caller) {
        // Only the target is restored; the view eases back over the following frames.
        m_FocusTargetFOV = m_LastFOV;
        return;
    }
    const float view = m_CameraComp->m_FieldOfView;
    // At a view of 20 a request for kUsualView changes nothing, but at 10 it widens to 15. Other
    // targets apply in either direction.
    const bool changesZoom = targetFOV != kUsualView || view < targetFOV;
    if (!isPressingCycleButton)
        m_LastFOV = changesZoom ? view : m_FocusTargetFOV;
    if (changesZoom)
        m_FocusTargetFOV = targetFOV;
}

void GameCameraMovement::EvaluateFocusObject() {
    if (!m_FocusTarget)
        return;
    const Vec3 target = m_FocusTarget->Position();
    const Vec3 direction = Normalized(m_FocusTarget->Up() - m_FocusTarget->Forward());
    // The direction is normalized so that this point lies exactly as far from the target as the
    // camera is now, above and behind it.
    const Vec3 focusPoint = target + Distance(m_CameraComp->Object().Position(), target) * direction;
    const Vec3 fromRig = focusPoint - m_Camera->Position();
    m_PosX = fromRig.x;
    m_PosY = fromRig.y;
}

void GameCameraMovement::FocusShopEntrance() {
    // Sets the target alone, so the camera glides there.
    m_PosX = kEntrancePan.x;
    m_PosY = kEntrancePan.y;
}

Vec3 GameCameraMovement::GetScreenPoint(Vec3 pos, Vec3 offsetPos) const {
    if (!m_CameraComp)
        return {};
    // Runs from 0 at a view of 10 to 1 at 25. The usual 15 gives a third, hence a lift of 0.05.
    const float width = Clamp01((m_CameraComp->m_FieldOfView - kFullLiftView) / (kWidestView - kFullLiftView));
    return m_CameraComp->WorldToScreen(pos + offsetPos + kUp * (kPopupLift * (1 - width)));
}

float GameCameraMovement::ViewScale() const {
    if (!m_CameraComp)
        return 1;
    const auto halfTangent = [](float fieldOfView) { return std::tan(glm::radians(fieldOfView / 2)); };
    // Apparent size goes with the inverse tangent of half the angle, not with the angle: the
    // widest view gives about 0.59, the narrowest about 1.88.
    return halfTangent(kUsualView) / halfTangent(m_CameraComp->m_FieldOfView);
}

void GameCameraMovement::UpdateCameraPosition() {
    const float step = Time::Delta() * TouchManager::Instance()->m_LerpSpeed;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, step);
    m_LerpPosY = Lerp(m_LerpPosY, m_PosY, step);
    // Local z is read back and kept, as panning covers two axes only.
    m_Camera->SetLocalPosition({m_LerpPosX, m_LerpPosY, m_Camera->LocalPosition().z});
    m_CameraComp->m_FieldOfView = Lerp(m_CameraComp->m_FieldOfView, m_FocusTargetFOV, Time::Delta() * kZoomEasing);
}

} // namespace ff
