/*
 * Moves a source between stopped, scheduled, playing and paused by the game's clock, and tells the
 * sound device, if there is one. `m_Offset` is the position in the clip's own seconds: OnAnimate
 * advances it, Pause keeps it and Sound starts the device from it.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/Service.h"
#include "platform/Time.h"
#include "platform/audio/AudioOutput.h"

namespace ff {

namespace {
int g_VoiceCount = 0;
}

AudioSource::AudioSource() : m_Voice(g_VoiceCount++) {}

AudioSource::~AudioSource() {
    StopPlaying();
}

double AudioSource::Clock() {
    return Time::Now();
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (std::exchange(m_Clip, clip) != clip)
        StopPlaying();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    // Adjust takes both values, so setting the same pitch again sends the new volume.
    SetPitch(m_Pitch);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    if (auto* output = Service<AudioOutput>::Find(); output && m_State == EState::Playing)
        output->Adjust(m_Voice, m_Volume, m_Pitch);
}

void AudioSource::Play() {
    if (!m_Clip || !IsAwake())
        return;
    // Stopping would zero the offset that a paused source resumes from.
    if (m_State != EState::Paused)
        StopPlaying();
    Sound();
}

void AudioSource::PlayScheduled(double clock) {
    // This also clears the scheduled end, so SetScheduledEnd must come after this call.
    StopPlaying();
    m_StartsAt = clock;
    if (m_Clip && IsAwake())
        m_State = EState::Scheduled;
}

void AudioSource::Pause() {
    if (m_State == EState::Playing)
        Silence(EState::Paused);
}

void AudioSource::StopPlaying() {
    Silence(EState::Stopped);
    m_Offset = 0;
    m_EndsAt.reset();
}

void AudioSource::Sound() {
    m_State = EState::Playing;
    m_StartsAt = Clock();
    if (auto* output = Service<AudioOutput>::Find())
        output->Play(m_Voice, *m_Clip, m_Offset, m_Loops, m_Volume, m_Pitch);
}

void AudioSource::Silence(EState state) {
    auto* output = Service<AudioOutput>::Find();
    if (std::exchange(m_State, state) == EState::Playing && output)
        output->Stop(m_Voice);
}

void AudioSource::OnActivated() {
    if (m_PlaysWhenShown)
        Play();
}

void AudioSource::OnAnimate() {
    if (m_State == EState::Scheduled && Clock() >= m_StartsAt) {
        // The frame comes at or after the due time, so the clip starts that far in: 0.02 s late at
        // pitch 1.5 is 0.03 s.
        m_Offset = (Clock() - m_StartsAt) * m_Pitch;
        Sound();
    }
    if (m_State != EState::Playing || Clock() == m_StartsAt)
        return;

    m_Offset += Time::Delta() * m_Pitch;
    if (m_Loops && m_Clip->SampleCount() > 0)
        m_Offset = std::fmod(m_Offset, m_Clip->Seconds());
    if (m_Offset >= m_Clip->Seconds() || (m_EndsAt && Clock() >= *m_EndsAt))
        StopPlaying();
}

} // namespace ff
