#include "scene/floor/ShopView.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scene/floor/ClearOfHud.h"
#include "scene/floor/FloorPlan.h"
#include "shell/camera/GameCameraMovement.h"

namespace ff::scene {
namespace {

/// World units for one unit of pan in x. Above 1, a focus would overshoot further with every slow frame.
constexpr float kPanScaleX = 0.8f;
/// The pan's x at launch. The camera's fixed pan for the entrance then frames the room too, only higher up.
constexpr float kLaunchPanX = -0.3f;
/// Depth is only precise enough for rugs on tiles if the near plane is far out.
constexpr float kNearPlaneShare = 0.5f;

} // namespace

// A drag to the right raises the pan's x, so x must point left on the screen: the camera looks along -z. The rig
// slides in a level plane, so the shop keeps its size from room to room. The mount's scale makes the row of rooms run
// along the diagonal of that plane, to which panning is limited.
void ShopView::Build(SceneObject& shop, const ViewPlan& plan) {
    shop.SetLocalRotation(Euler(0, 180 - plan.turn, 0));
    m_Facing = Euler(plan.pitch, 180, 0);
    m_Centre = TransformPoint(shop.ToWorld(), plan.centre) - Vec3(kLaunchPanX * kPanScaleX, 0, 0);
    // On a tall, narrow screen the camera backs off until a room fits across it. A wide one has room to spare, and
    // shows the shop as a display of the usual shape does.
    m_ScreenUnits = static_cast<float>(Display::Height()) / Canvas::PixelsPerUnit();
    m_Distance = plan.distance * std::max(m_ScreenUnits / Canvas::kReferenceSize.y, 1.0f);
    const Vec3 panScale{kPanScaleX, kPanScaleX / std::tan(glm::radians(plan.turn)), 1};

    SceneObject& root = Scene::Create("ShopCamera");
    m_FocusTargets = root.AddChild("FocusTargets");
    m_Mount = root.AddChild("Mount");
    m_Mount->SetLocalPosition(m_Centre - m_Facing * kForward * m_Distance);
    m_Mount->SetLocalRotation(Euler(-90, 0, 0));
    m_Mount->SetLocalScale(panScale);
    SceneObject& rig = m_Mount->AddChild("Rig");
    rig.SetLocalScale(1.0f / panScale);
    rig.SetLocalPosition({kLaunchPanX, 0, 0});

    SceneObject& lens = rig.AddChild("Lens");
    lens.SetRotation(m_Facing);
    auto& camera = lens.Add<Camera>();
    camera.m_FieldOfView = GameCameraMovement::kUsualView;
    camera.m_NearPlane = m_Distance * kNearPlaneShare;
    lens.Add<Raycaster>();

    m_Movement = root.Add<GameCameraMovement>();
    m_Movement->m_Camera = rig;
    m_Movement->m_CameraComp = camera;
    m_Movement->m_PosX = m_Movement->m_LerpPosX = kLaunchPanX;
    m_Movement->m_MinPosX = plan.panMin.x + kLaunchPanX;
    m_Movement->m_MinPosY = plan.panMin.y;
    m_Movement->m_MaxPosX = plan.panMax.x + kLaunchPanX;
    m_Movement->m_MaxPosY = plan.panMax.y;
    // At the usual zoom the floor stays under the finger.
    const Vec2 screen = Canvas::kReferenceSize / Canvas::kReferenceSize.y * ViewHeight(GameCameraMovement::kUsualView);
    m_Movement->m_ScrollSpeed = screen.x / panScale.x;
    m_Movement->m_ScrollSpeedY = screen.y / std::sin(glm::radians(plan.pitch)) / panScale.y;
}

SceneObject& ShopView::AddFocusTarget(std::string name, Vec3 subject, float screenHeight, float fieldOfView) const {
    const Vec3 look = m_Facing * kForward;
    const Vec3 middle = subject - m_Facing * kUp * ((screenHeight - kScreenMiddle) * ViewHeight(fieldOfView));
    const Vec3 shift = middle - look * (middle.y / look.y) - m_Centre;
    const Vec3 pan{shift.x / m_Mount->LocalScale().x, -shift.z / m_Mount->LocalScale().y, 0};

    // A focus makes the pan equal to the focus point less the rig's position, in x and y. Tilted like this, the
    // target has its focus point straight along z from it, whatever the distance.
    SceneObject& target = m_FocusTargets->AddChild(std::move(name));
    target.SetPosition(m_Mount->Position() + shift + pan);
    target.SetRotation(Euler(-45, 0, 0));
    return target;
}

SceneObject& ShopView::AddSign(SceneObject& parent, std::string name, Vec3 position, Vec2 size, float forward) const {
    SceneObject& sign = parent.AddChild(std::move(name), Place::Size(size.x, size.y));
    sign.SetPosition(TransformPoint(parent.ToWorld(), position) - m_Facing * kForward * forward);
    sign.SetRotation(m_Facing);
    sign.SetLocalScale(UnitSize());
    sign.Add<Canvas>(ECanvasSpace::World);
    sign.Add<ClearOfHud>().m_Fade = sign.Add<CanvasGroup>();
    return sign;
}

float ShopView::UnitSize() const {
    return ViewHeight(GameCameraMovement::kUsualView) / m_ScreenUnits;
}

float ShopView::PaintedUnitSize() const {
    // Upright, the camera backs off as far as the screen is taller, so this is the unit of every tall display.
    return UnitSize() * std::min(m_ScreenUnits / Canvas::kReferenceSize.y, 1.0f);
}

float ShopView::ViewHeight(float fieldOfView) const {
    return 2 * m_Distance * std::tan(glm::radians(fieldOfView / 2));
}

} // namespace ff::scene
