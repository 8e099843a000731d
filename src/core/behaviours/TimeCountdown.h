// A label that counts down once a second: "Ends in : 1h 2min ".
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/text/Text.h"

namespace ff {

class Label;
struct CEventPlayer_OnLanguageChanged;

class TimeCountdown final : public Component {
public:
    /// The new time shows from the first tick, a second later. A time of 0 or less is ignored.
    void StartCountdown(double startTimeInSeconds);
    void StopCountdown() { m_IsCountingDown = false; }
    void ResetCountdown() { m_InternalTimer = m_StartTimeSeconds; }
    void RunTimer(float deltaTime);
    void OnCounterEnded();

    Handle<Label> m_TimerText;
    /// The term before the time, and the plain text between the two while it counts.
    std::string m_Prefix;
    std::string m_Midfix;
    /// The owner calls `RunTimer`; the component does not count by itself.
    bool m_ManualTick = true;
    /// Seconds added to every start value.
    double m_OffsetTimeInSeconds = 0;
    /// Further seconds taken off at every tick, to try things out faster.
    double m_DebugAddTime = 0;
    /// Without it, whole days are left out of the text.
    bool m_ShowDay = false;
    bool m_ShowMinutes = true;
    /// Turns itself on, for good, once the text has no hours left.
    bool m_ShowSeconds = false;

private:
    void OnActivated() override;
    void OnFrame() override;
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged& event);

    Text TimeText(int seconds);
    void Show(const std::string& separator);

    double m_StartTimeSeconds = 0;
    /// Seconds left.
    double m_InternalTimer = 0;
    /// Seconds since the last tick.
    double m_UpdateTimer = 0;
    Text m_TimeString;
    bool m_IsCountingDown = false;
};

} // namespace ff
