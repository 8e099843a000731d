/*
 * Drives the running game through its interface like a player, turning any unmet expectation it
 * checks for into a `PlaytestError`. Entering a shop comes first, since the taps, drags and
 * back-key checks act on whatever the current scene shows. Fixed waits follow most gestures, so
 * that animations end before the next look. The onlooker is called at stops alone.
 */
#include "tour/Tour.h"

#include "core/state/CPlayerData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "playtest/ArrangedGame.h"
#include "scene/floor/FloorPlan.h"
#include "scene/floor/ShopFloor.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/customers/CustomerWaypoint.h"

#include <fmt/format.h>

namespace ff {
void Tour::Begin(EGameStage stage) {
    m_Game.SkipTutorial();
    ArrangeGame(m_Game, stage);
    Enter();
}

void Tour::Restart() {
    m_Game.Reload();
    Enter();
}

void Tour::Enter() {
    EnterShop(m_Game);
}

void Tour::Stop(const std::string& name, double settleSeconds) {
    m_Game.Wait(settleSeconds);
    m_Onlooker(name);
}

// Scrolling is the fallback: it happens only if the control stays untappable for the whole wait
// and its full path runs through a `/List/`.
void Tour::Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (!m_Game.WaitUntil([&] { return m_Game.CanTap(path); }, 4) &&
            m_Game.Find(path).Path().find("/List/") != std::string::npos)
            m_Game.Scroll(path);
        m_Game.TapWhenReady(path);
        m_Game.Wait(0.3);
    }
}

void Tour::TapAside() {
    m_Game.Tap(Display::Size() * Vec2(0.015f, 0.8f));
}

void Tour::Await(std::string_view path, double seconds) {
    constexpr double kGlance = 0.25;
    // Looks before it waits, so 0 seconds means visible now or throw, and 1 second allows four
    // waits and five looks.
    for (; !m_Game.IsVisible(path); m_Game.Wait(kGlance))
        if ((seconds -= kGlance) < 0)
            throw PlaytestError(fmt::format("'{}' does not appear", path));
}

void Tour::LookAtRoom(int room) {
    constexpr int kStrokes = 6;
    const scene::RoomPlan& plan = scene::FloorPlan::Get().rooms[room];
    const Vec3 middle =
        TransformPoint(Scene::Find<scene::ShopFloor>()->Object().ToWorld(), kForward * ((plan.front + plan.back) / 2));
    const Vec2 center = Display::Size() / 2.f;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const Vec2 away = ScreenReader::Flipped(Vec2(Camera::Main()->WorldToScreen(middle))) - center;
        const float share = glm::length(away) / center.y;
        if (share < 0.08f)
            break;
        // The drag spans twice `half`, or 90% of the offset, capped at 90% of half the screen
        // height. On a screen 1000 high, an offset of 200 gives a drag of 180, and one of 800 a
        // drag of 450, leaving the rest to later strokes.
        const Vec2 half = away * 0.45f / std::max(share, 1.f);
        m_Game.Drag(center + half, center - half, 0.6);
        m_Game.Wait(0.6);
    }
}

void Tour::DrawCrowd(int customers, int seconds) {
    CustomerWaypoint& door = *Scene::Find<CustomerWaypoint>();
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyCustomerCountMax] = customers;
    for (int second = 1; second <= seconds; ++second) {
        // Multiplying before dividing spreads the arrivals and still ends on the exact number: 10
        // customers in 4 seconds make targets of 2, 5, 7 and 10. Customers already counted at the
        // door reduce what is missing.
        for (int missing = customers * second / seconds - door.m_TotalCurrentCustomerCount; missing > 0; --missing)
            door.CustomerEnterShop();
        m_Game.Wait(1);
    }
}

void Tour::RequireClosedByBackKey(std::string_view panel) {
    // Without this, a panel that never opened would pass as closed.
    Await(panel, 0);
    m_Game.Back();
    m_Game.Wait(0.5);
    if (m_Game.IsVisible(panel))
        throw PlaytestError(fmt::format("the back key doesn't close '{}'", panel));
    if (m_Game.IsVisible("QuitGame/Prompt"))
        throw PlaytestError(fmt::format("the back key on '{}' also asks whether to quit", panel));
}

void Tour::BackTo(std::string_view beneath, std::string_view panel) {
    RequireClosedByBackKey(panel);
    if (!m_Game.IsVisible(beneath))
        throw PlaytestError(fmt::format("the back key on '{}' also closes '{}'", panel, beneath));
}

void Tour::BackToShop(std::string_view panel) {
    RequireClosedByBackKey(panel);
    const GameCameraMovement& camera = *Scene::Find<GameCameraMovement>();
    const auto moves = [&](Vec2 from, Vec2 to) {
        const float before = camera.m_PosY;
        m_Game.Drag(Display::Size() * from, Display::Size() * to, 0.2);
        return std::abs(camera.m_PosY - before) > 0.02f;
    };
    // There and back: one way may end at the edge of the shop.
    const bool movesUp = moves({0.5f, 0.45f}, {0.5f, 0.52f});
    // The second drag must stand left of `&&`, so that it runs even when the first one moved the
    // camera.
    if (!moves({0.5f, 0.52f}, {0.5f, 0.45f}) && !movesUp)
        throw PlaytestError(fmt::format("the camera can't be dragged after '{}'", panel));
    m_Game.Wait(0.3);
}

} // namespace ff
