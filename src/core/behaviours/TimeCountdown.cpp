/*
 * Counts seconds down and writes prefix, separator and time to a label. StartCountdown sets the
 * time, and RunTimer, called by the owner or by OnFrame, gathers frame time until a tick is due. A
 * tick shortens the time, rebuilds the text and ends the count at zero. Outside ticks the label is
 * redrawn from the last m_TimeString.
 */
#include "core/behaviours/TimeCountdown.h"

#include "core/events/ScreenEvents.h"
#include "core/numbers/DurationParts.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

namespace ff {
namespace {

/// Between the label and the time until the next tick.
constexpr const char* kIdleSeparator = " : ";

} // namespace

void TimeCountdown::OnActivated() {
    CEventManager::ListenWhileActive(this, &TimeCountdown::OnLanguageChanged);
    Show(kIdleSeparator);
}

void TimeCountdown::OnFrame() {
    // Only one source may feed RunTimer, or time would pass twice as fast.
    if (!m_ManualTick)
        RunTimer(Time::Delta());
}

void TimeCountdown::OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) {
    Show(kIdleSeparator);
}

void TimeCountdown::StartCountdown(double startTimeInSeconds) {
    if (startTimeInSeconds <= 0)
        return;
    m_UpdateTimer = 0;
    m_IsCountingDown = true;
    // The offset is part of the stored start value, so ResetCountdown returns to the sum of both.
    m_StartTimeSeconds = m_InternalTimer = m_OffsetTimeInSeconds + startTimeInSeconds;
    Show(kIdleSeparator);
}

void TimeCountdown::RunTimer(float deltaTime) {
    if (!m_IsCountingDown)
        return;
    m_UpdateTimer += deltaTime;
    if (m_UpdateTimer < 1)
        return;

    m_UpdateTimer = 0;
    m_InternalTimer -= 1 + m_DebugAddTime;
    m_TimeString = TimeText(TruncateToInt(m_InternalTimer));
    Show(m_Midfix);
    // Checked after the label is updated, so the final value is still shown.
    if (m_InternalTimer <= 0)
        OnCounterEnded();
}

void TimeCountdown::OnCounterEnded() {
    Log::Info("OnCounterEnded");
    m_IsCountingDown = false;
}

Text TimeCountdown::TimeText(int seconds) {
    const DurationParts parts(seconds);
    // With m_ShowDay, exactly one day counts as having hours and reads "1d 0h 0min ". Without it
    // the hours are 0, so the text falls back to minutes and seconds.
    const bool hasHours = parts.hours != 0 || (m_ShowDay && parts.days != 0);
    // Set before the text is built, so the tick from 3600 to 3599 already reads "59min 59s".
    if (!hasHours)
        m_ShowSeconds = true;

    Text text;
    if (m_ShowDay && parts.days > 0)
        text = Text::Number(parts.days) + Tr("d") + " ";
    if (hasHours)
        text = text + Text::Number(parts.hours) + Tr("h") + " ";
    if (m_ShowMinutes || !hasHours)
        text = text + Text::Number(parts.minutes) + Tr("min") + " ";
    if (m_ShowSeconds)
        text = text + Text::Number(parts.seconds) + Tr("s");
    return text;
}

void TimeCountdown::Show(const std::string& separator) {
    m_TimerText->SetText(Tr(m_Prefix) + separator + m_TimeString);
}

} // namespace ff
