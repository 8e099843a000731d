// Plays without any sense: taps, holds, drags and keys at random, while the network and the clock misbehave.
// Everything it does is a playtest command, so its script replays a run exactly.
#pragma once

#include "platform/Math.h"
#include "platform/Random.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ff {

class Playtest;

class Monkey {
public:
    /// `script` may be null. It gets each command before it runs.
    Monkey(Playtest& game, std::uint64_t seed, std::ostream* script);

    /// One action, which may make the game quit.
    void Act();
    /// Chooses afresh whether the network is up, and how many answers fail or come late.
    void ChangeWeather();
    /// With a sound network and no back key, taps on until the shop floor shows and follows a drag.
    /// False at a dead end.
    [[nodiscard]] bool FindWayBack();
    /// From wherever the tutorial stands, follows its marker to the end. False if that leads nowhere.
    [[nodiscard]] bool FinishTutorial();
    /// Throws a PlaytestError if the command is refused.
    void Do(const std::string& command);

private:
    struct Control {
        std::string path;
        Vec2 at{};
    };

    void TapControl();
    void TapTwice();
    void TapAnywhere();
    void HoldControl();
    void PressControl();
    void Drag();
    void Pinch();
    void Back();
    void Type();
    void Wait();
    void Pause();
    void GoAway();
    void Reload();
    void Draw();

    /// One within reach, with a liking for those it has touched least.
    std::optional<Control> ChooseControl();
    std::vector<Control> ReachableControls(std::size_t most);
    void TapAt(Vec2 point);
    void LiftFinger();
    Vec2 AnyPoint();
    bool Chance(int percent) { return m_Luck.Range(0, 100) < percent; }

    static bool LeadsToQuit(const std::string& path);
    bool CanDragFloor();
    void StepTowardsFloor(std::map<std::string, int>& tries);

    Playtest& m_Game;
    RandomStream m_Luck;
    std::ostream* m_Script;
    std::map<std::string, int> m_Touches;
    bool m_IsFingerDown = false;
    int m_ActionsUntilFairWeather = 0;
};

} // namespace ff
