/*
 * Follows one press from button down to release and turns it into events and ray hits.
 * TouchScreenButton starts the press, OnFrame casts rays while it lasts, and the release queues
 * the drag and rearms the first-ray flag. Hit objects are told by message, and a picked prop is
 * also kept in m_ObjectRootHit until the next press.
 */
#include "shell/input/CRaycastTouch.h"

#include <utility>

#include "core/events/InputEvents.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"

namespace ff {

namespace {

SceneObject* ObjectUnder(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    // Without a main camera nothing is hit, and callers get null as they do for a miss.
    const auto hit = camera ? Collider::Cast(camera->ScreenToRay(pixel)) : std::nullopt;
    return hit ? hit->object.Get() : nullptr;
}

/// A finger that rests casts no new ray. A mouse always does.
bool IsPointerSweeping() {
    return !Application::IsMobile() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        // Only the finger with id 0 steers the rays; others neither start nor continue a sweep.
        return touch.fingerId == 0 && (touch.phase == ETouchPhase::Began || touch.phase == ETouchPhase::Moved);
    });
}

} // namespace

void CRaycastTouch::TouchScreenButton() {
    // On mobile a press that comes with a second finger down is ignored, which leaves pinches to
    // others.
    if (Application::IsMobile() && Input::Touches().Count() != 1)
        return;
    m_ObjectRootHit = nullptr;
    m_MouseDown = true;
    m_MouseStartPos = Input::PointerPosition();
    CEventManager::QueueEvent(CEventPlayer_TouchScreen());
}

void CRaycastTouch::OnFrame() {
    if (!m_MouseDown)
        return;
    // The frame of the release casts no ray.
    if (Input::PointerWentUp()) {
        m_MouseDown = m_FirstRayCast = false;
        // Dividing by the display size makes the drag independent of resolution: 540 pixels across
        // a width of 1080 is 0.5.
        const Vec2 drag = (Input::PointerPosition() - m_MouseStartPos) / Display::Size();
        CEventManager::QueueEvent(CEventPlayer_TouchReleased(Vec3(drag, 0)));
    } else if (IsPointerSweeping()) {
        m_MouseCurrentPos = Input::PointerPosition();
        EvaluateRaycast(m_MouseCurrentPos);
    }
}

void CRaycastTouch::EvaluateRaycast(Vec2 inputPosition) {
    // The exchange sets the flag even if this ray misses, so sliding onto a prop later in the
    // press doesn't pick it.
    if (!std::exchange(m_FirstRayCast, true))
        if (SceneObject* object = ObjectUnder(inputPosition))
            Pick(*object);
    if (SceneObject* object = ObjectUnder(inputPosition); object && object->m_Tag == "Coin")
        TouchedProp(*object);
}

void CRaycastTouch::Pick(SceneObject& object) {
    // Props are matched by their root, so a hit on any part counts for the whole. The other tags
    // are matched on the hit object itself, and coins are not remembered.
    if (object.Root().m_Tag == "Prop") {
        m_ObjectRootHit = object.Root();
        TouchedProp(object.Root());
    } else if (object.m_Tag == "CatFollow") {
        m_ObjectRootHit = object;
        TouchedProp(object);
    } else if (object.m_Tag == "Coin") {
        TouchedProp(object);
    }
}

Vec3 CRaycastTouch::CalculateMouseSpeed() const {
    return {m_MouseCurrentPos - Input::PointerPosition(), 0};
}

bool CRaycastTouch::IsMouseMove() {
    // Stores the new point and compares it with the old one in a single step. A purely vertical
    // move returns false but still updates the memory.
    const auto movesTo = [this](Vec2 point) { return std::exchange(m_LastMouseCoordinate, point).x != point.x; };
    if (!Application::IsMobile())
        return movesTo(Input::PointerPosition());
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId <= 1 && touch.phase == ETouchPhase::Moved && movesTo(touch.position);
    });
}

void CRaycastTouch::TouchedProp(SceneObject& objectHitRoot) {
    objectHitRoot.SendMessage("RaycastHit");
}

} // namespace ff
