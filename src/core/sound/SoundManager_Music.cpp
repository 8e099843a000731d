// The two music sources: crossfades, and one piece following another.

#include "core/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

namespace ff {
namespace {

// The clip has to go too, because the next crossfade takes the second source as free by its
// missing clip.
void Clear(AudioSource& source) {
    source.StopPlaying();
    source.SetClip(nullptr);
}

} // namespace

AudioSource& SoundManager::CurrentMusic() const {
    return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01;
}

AudioSource& SoundManager::IdleMusic() const {
    return m_IsMusic02 ? *m_MusicSrc01 : *m_MusicSrc02;
}

void SoundManager::ApplyMusicVolumes() {
    m_MusicSrc01->SetVolume(m_MusicVolume01 * m_MusicVolume * m_MusicVolumeMultiplier);
    m_MusicSrc02->SetVolume(m_MusicVolume02 * m_MusicVolume * m_MusicVolumeMultiplier);
}

void SoundManager::BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend) {
    if (SoundManager* manager = Available())
        manager->BlendToMusicPrivate(audioName, blendSpeed, isLinearBlend);
}

void SoundManager::BlendToMusicPrivate(std::string_view audioName, float blendSpeed, bool isLinearBlend) {
    const AudioClip* clip = GetAudioClip(audioName);
    // A request for the current piece changes nothing: a crossfade towards it goes on, and a
    // queued piece stays queued.
    if (CurrentMusic().GetClip() == clip)
        return;
    m_QueuedMusic = nullptr;
    m_IsLinearBlend = isLinearBlend;
    m_MusicBlendSpeed = blendSpeed;
    m_IsBlendingMusic = true;
    // The new piece goes to the second source if that is empty, otherwise to the first, even if
    // that one is still fading out. This has to precede the lines below, as it makes
    // `CurrentMusic()` mean the incoming source.
    m_IsMusic02 = !m_MusicSrc02->GetClip();
    CurrentMusic().SetClip(clip);
    CurrentMusic().Play();
}

// At a speed of 0.5 and frames of 0.02 seconds, a step is 0.01. The linear blend then passes the
// default limit of 0.05 after about 1.9 seconds. The other one takes 1% off what is left in each
// frame, and needs about 6.
void SoundManager::EvaluateLerpMusic() {
    if (!m_IsBlendingMusic)
        return;
    float& incoming = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
    float& outgoing = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
    const float step = Time::Delta() * m_MusicBlendSpeed;
    if (m_IsLinearBlend) {
        m_LinearBlendAmount += step;
        incoming = Clamp01(m_LinearBlendAmount);
        outgoing = 1 - incoming;
    } else {
        incoming = Lerp(incoming, 1.0f, step);
        outgoing = Lerp(outgoing, 0.0f, step);
    }

    // The eased weight nears 0 without reaching it, so the limit ends the blend and both weights
    // are set to their exact final values.
    if (outgoing < m_MusicLerpClipLower) {
        m_IsBlendingMusic = false;
        m_LinearBlendAmount = 0;
        incoming = 1;
        outgoing = 0;
        // A queued piece sits on the idle source, and clearing that would cancel it.
        if (!m_QueuedMusic)
            Clear(IdleMusic());
    }
    if (m_QueuedMusic)
        incoming = outgoing = 1;
    ApplyMusicVolumes();
}

void SoundManager::QueueMusic(std::string_view startAudioName, std::string_view audioName, float /*blendSpeed*/) {
    if (SoundManager* manager = Available())
        manager->QueueMusicPrivate(startAudioName, audioName);
}

void SoundManager::QueueMusicPrivate(std::string_view startAudioName, std::string_view audioName) {
    const AudioClip* startClip = GetAudioClip(startAudioName);
    if (!startClip)
        return;
    const float timeOffset = Time::SmoothDelta();
    Log::Info("timeOffset {}", timeOffset);
    // At a clock of 100, a clip of 30 seconds and an offset of 0.02 give 130.02. The full length
    // is counted from now, whatever part of the clip has already played.
    const double handOver = AudioSource::Clock() + startClip->Seconds() + timeOffset;

    m_QueuedMusic = GetAudioClip(audioName);
    AudioSource& next = IdleMusic();
    next.StopPlaying();
    // The idle source may have been faded to 0, and the next piece would then start in silence.
    next.SetVolume(CurrentMusic().Volume());
    next.SetClip(m_QueuedMusic);
    next.PlayScheduled(handOver);
    // Start and end share one time on the audio clock, so the change doesn't wait for a frame.
    CurrentMusic().SetScheduledEnd(handOver);
}

void SoundManager::StopQueueMusic() {
    if (SoundManager* manager = Available()) {
        manager->m_QueuedMusic = nullptr;
        Clear(manager->IdleMusic());
    }
}

// Starts without a crossfade. The weights and the choice of current source stay as they are, so
// the piece is heard at the weight its source already has.
void SoundManager::SetAndPlayMusic(std::string_view audioName, int index) {
    if (SoundManager* manager = Available()) {
        AudioSource& source = index == 0 ? *manager->m_MusicSrc01 : *manager->m_MusicSrc02;
        source.SetClip(manager->GetAudioClip(audioName));
        source.Play();
    }
}

void SoundManager::PlayMusic() {
    if (SoundManager* manager = Available())
        manager->CurrentMusic().Play();
}

// Two pieces can sound during a crossfade, so both sources are paused.
void SoundManager::PauseMusic() {
    if (SoundManager* manager = Available()) {
        manager->m_MusicSrc01->Pause();
        manager->m_MusicSrc02->Pause();
    }
}

void SoundManager::StopMusic() {
    if (SoundManager* manager = Available()) {
        manager->m_MusicSrc01->StopPlaying();
        manager->m_MusicSrc02->StopPlaying();
    }
}

} // namespace ff
