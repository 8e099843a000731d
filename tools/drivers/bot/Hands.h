// The bot's fingers: taps at a person's pace, and the way back to the shop floor from wherever the game has led.
#pragma once

#include "playtest/Playtest.h"

namespace ff::bot {

class Hands {
public:
    explicit Hands(Playtest& game) : m_Game(game) {}

    /// The control within reach whose path ends so, if there is one.
    SceneObject* Reachable(std::string_view ending) const;
    /// Waits a moment for such a control. Throws a `PlaytestError` if none comes.
    void Tap(std::string_view ending);
    bool TapIfThere(std::string_view ending);
    /// A control of a list, which is scrolled to first.
    void TapInList(const SceneObject& control);
    /// Drags the floor until the thing is in view.
    void TapOnFloor(const SceneObject& thing);
    /// Where no button is: that is how a reveal is moved on.
    void TapAside();

    /// Answers whatever asks for attention and leaves the sheet under it open.
    void ClearPrompts();
    void GoToFloor();
    /// Taps what the guide points at, until she has no more to show.
    void FollowTutorial();

private:
    bool AnswerOnePrompt();
    void Pause();

    Playtest& m_Game;
};

} // namespace ff::bot
