// Plays one clip at a time. It keeps its own time, so it behaves the same with and without a sound device.
#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace ff {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// The clock of scheduled starts and ends, in seconds.
    static double Clock();

    const AudioClip* GetClip() const { return m_Clip; }
    /// Another clip stops the source.
    void SetClip(const AudioClip* clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);

    /// From the start, or from where it was paused. A source that is disabled or hidden stays silent.
    void Play();
    void PlayScheduled(double clock);
    void SetScheduledEnd(double clock) { m_EndsAt = clock; }
    void Pause();
    void StopPlaying();
    /// Also while it waits for a scheduled start.
    bool IsPlaying() const { return m_State == EState::Playing || m_State == EState::Scheduled; }

    bool m_Loops = false;
    bool m_PlaysWhenShown = false;

private:
    enum class EState { Stopped, Scheduled, Playing, Paused };

    void OnActivated() override;
    void OnDeactivated() override { StopPlaying(); }
    void OnAnimate() override;
    void Sound();
    void Silence(EState state);

    const int m_Voice;
    const AudioClip* m_Clip = nullptr;
    EState m_State = EState::Stopped;
    double m_Offset = 0;
    double m_StartsAt = 0;
    std::optional<double> m_EndsAt;
    float m_Volume = 1;
    float m_Pitch = 1;
};

} // namespace ff
