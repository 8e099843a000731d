// The check for dead ends. Here the monkey behaves like a lost but patient player.

#include "monkey/Monkey.h"

#include "core/state/CPlayerData.h"
#include "platform/Application.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Pointer.h"
#include "playtest/Playtest.h"
#include "shell/camera/GameCameraMovement.h"

#include <array>
#include <fmt/format.h>

namespace ff {
namespace {

// With 0.4 seconds after each step, this gives the game at least 100 seconds to show its floor.
constexpr int kMostSteps = 250;
constexpr int kMostTutorialSteps = 1200;
constexpr float kLeastPan = 0.01f;
/// A control that looks like a way out is tried this much more often than any other.
constexpr int kExitLiking = 4;
constexpr std::array kExitNames{"/Close", "/Ok", "/Stay", "/Cancel", "/No", "/Skip", "/Collect", "/Continue", "/Next"};

bool LooksLikeExit(const std::string& path) {
    // The slash in each name makes it match a whole last part: "/No" fits "Dialog/No" but not
    // "Dialog/Casino".
    return std::ranges::any_of(kExitNames, [&](const char* name) { return path.ends_with(name); });
}

Vec2 ScreenCenter() {
    return Vec2{Display::Width() / 2, Display::Height() / 2};
}

bool IsFloorAt(Vec2 point) {
    const SceneObject* object = Pointer::ObjectAt(ScreenReader::Flipped(point));
    // A point with no object under it counts as floor.
    return !object || object->Path().starts_with("Shop/") || object->Path().starts_with("Floor/");
}

} // namespace

bool Monkey::FindWayBack() {
    LiftFinger();
    Do("network on");
    Do("answers 0 0");
    // Starts empty for each search, apart from m_Touches, so earlier play doesn't sway the way
    // out.
    std::map<std::string, int> tries;
    for (int step = 0; step < kMostSteps; ++step) {
        // A game that has quit is no dead end. CanDragFloor sends real drags, so the check itself
        // may move the camera.
        if (m_Game.HasQuit() || CanDragFloor())
            return true;
        StepTowardsFloor(tries);
        Do("wait 0.4");
    }
    return false;
}

bool Monkey::FinishTutorial() {
    std::map<std::string, int> tries;
    for (int step = 0; step < kMostTutorialSteps; ++step) {
        if (m_Game.HasQuit() || CPlayerData::m_HasFinishedTutorial)
            return true;
        // With the floor in view and neither a hint nor a keyboard, it only waits, so that it
        // doesn't wander off into menus.
        if (Keyboard::IsVisible() || m_Game.Hint() || !IsFloorAt(ScreenCenter()))
            StepTowardsFloor(tries);
        Do("wait 0.5");
    }
    return false;
}

bool Monkey::CanDragFloor() {
    const Vec2 center = ScreenCenter();
    if (!IsFloorAt(center) || !m_Game.CanTap("BottomBar/Restock"))
        return false;
    const Handle<GameCameraMovement> camera = Scene::Find<GameCameraMovement>();
    // At an edge of the floor only one of the two drags moves it.
    for (const float reach : {0.3f, -0.3f}) {
        // Asked before each drag, since the first one lets the game run on and may change the
        // answer.
        if (!camera || camera->m_FocusTarget)
            return false;
        const Vec2 before{camera->m_PosX, camera->m_PosY};
        // On a screen of 1080 by 1920 the drags go from (540, 960) to (702, 798), then to (378,
        // 1122).
        const Vec2 to = glm::round(center + Vec2(center.x, -center.x) * reach);
        Do(fmt::format("drag {} {} {} {} 0.15", center.x, center.y, to.x, to.y));
        if (camera && Distance(before, Vec2{camera->m_PosX, camera->m_PosY}) > kLeastPan)
            return true;
    }
    return false;
}

void Monkey::StepTowardsFloor(std::map<std::string, int>& tries) {
    if (Keyboard::IsVisible())
        return Do("type Cards");
    // One time in five it passes over the hint, so a marker that leads nowhere can't hold it
    // forever.
    if (const std::optional<Vec2> hint = m_Game.Hint(); hint && Chance(80))
        return TapAt(*hint);

    std::vector<Control> controls = ReachableControls(SIZE_MAX);
    std::erase_if(controls, [](const Control& control) { return LeadsToQuit(control.path); });
    if (controls.empty())
        return TapAt(ScreenCenter());
    const Control& chosen = *std::ranges::min_element(controls, {}, [&](const Control& control) {
        // An exit tried three times scores 4, level with another control not yet tried. After a
        // fourth try it scores 5 and the other goes first. Without the 1 added, all untried
        // controls would score 0 and exits would have no lead.
        return (tries[control.path] + 1) * (LooksLikeExit(control.path) ? 1 : kExitLiking);
    });
    ++tries[chosen.path];
    TapAt(chosen.at);
}

} // namespace ff
