/*
 * Plays effects on a pool of sources and derives the volumes of effects and music from the
 * player's settings. The static calls go through `Available()` and do nothing when it finds no
 * instance. An effect takes a source by giving it a clip, and the check made on each frame removes
 * the clip once the sound has ended, which frees the source. Volumes and the mute flag are static,
 * while the sources and the clip cache belong to the instance. After a change of the settings,
 * `EvaluateSoundVolume()` has to run before the new volumes count.
 */
#include "core/sound/SoundManager.h"

#include "core/state/CPlayerData.h"
#include "platform/audio/AudioSource.h"

namespace ff {
namespace {

constexpr std::string_view kClipFolder = "SFX/";
constexpr std::string_view kClickClip = "SFX_Popup";
constexpr std::string_view kPurchaseClip = "SFX_Gift";
constexpr float kDismissPitch = 0.7f;
/// Until the save, which holds the player's volumes, has loaded.
constexpr float kSilentSeconds = 0.1f;

} // namespace

SoundManager* SoundManager::Available() {
    // Quitting is checked first, so that the instance isn't asked for during shutdown.
    SoundManager* manager = IsQuitting() ? nullptr : Instance().Get();
    return manager && manager->m_MusicSrc01 ? manager : nullptr;
}

void SoundManager::OnCreated() {
    // A second instance stops here, before it can silence the shared volumes.
    if (!KeepFirstInstance())
        return;
    m_MusicVolume = 0;
    m_SFXVolume = 0;
    After(kSilentSeconds, [this] { EvaluateSoundVolume(); });
}

void SoundManager::OnFrame() {
    EvaluateAudioSourceOver();
    EvaluateLerpMusic();
}

// The settings hold how much is taken off, so 0 is full volume and 0.3 gives 0.7. Muting leaves
// them untouched, which is how unmuting finds the old volumes again.
void SoundManager::EvaluateSoundVolume() {
    m_MusicVolume = m_IsMute ? 0 : 1 - CPlayerData::m_MusicVolumeDecrease;
    m_SFXVolume = m_IsMute ? 0 : 1 - CPlayerData::m_SoundVolumeDecrease;
    for (AudioSource* source : m_AudioSrcList)
        source->SetVolume(m_SFXVolume);
    // The first source stands for both, so a scene that sets it has to set the second too.
    if (m_MusicSrc01)
        ApplyMusicVolumes();
}

void SoundManager::MuteAllSound() {
    SetMute(true);
}

void SoundManager::UnMuteAllSound() {
    SetMute(false);
}

void SoundManager::SetMute(bool isMute) {
    if (SoundManager* manager = Available()) {
        m_IsMute = isMute;
        manager->EvaluateSoundVolume();
    }
}

// Loads a clip on the first request for its name. The map keeps whatever the load returned, null
// included, so the same name isn't loaded twice.
const AudioClip* SoundManager::GetAudioClip(std::string_view audioName) {
    auto cached = m_LoadedAudioClip.find(audioName);
    if (cached == m_LoadedAudioClip.end())
        cached =
            m_LoadedAudioClip.emplace(audioName, AudioClip::Load(std::string(kClipFolder).append(audioName))).first;
    return cached->second;
}

AudioSource* SoundManager::GetEmptyAudioSource() const {
    for (AudioSource* source : m_AudioSrcList)
        if (!source->GetClip())
            return source;
    return nullptr;
}

/// Checks one source a frame, in turn.
void SoundManager::EvaluateAudioSourceOver() {
    // With an empty pool, the step to the next index would divide by zero.
    if (m_AudioSrcList.empty())
        return;
    AudioSource& source = *m_AudioSrcList[m_CheckFrameIndex];
    // In a pool of 8, a finished source can wait up to 8 frames to be freed.
    if (source.GetClip() && !source.IsPlaying())
        source.SetClip(nullptr);
    EvaluateFrame();
}

void SoundManager::EvaluateFrame() {
    m_CheckFrameIndex = (m_CheckFrameIndex + 1) % m_AudioSrcList.Count();
}

// With `m_SFXVolume` at 0.5 and the multiplier at 2, a `volume` of 1 comes out as 0.5 * 0.5 * 2 =
// 0.5.
void SoundManager::PlayEffect(AudioSource& source, const AudioClip* clip, float volume, float pitch) const {
    source.SetClip(clip);
    source.SetPitch(pitch);
    // Squared, so that the slider feels even to the ear.
    source.SetVolume(volume * m_SFXVolume * m_SFXVolume * m_SFXVolumeMultiplier);
    source.Play();
}

void SoundManager::PlayAudio(std::string_view audioName, float volume, float pitch) {
    if (SoundManager* manager = Available())
        manager->PlayAudioPrivate(audioName, volume, pitch);
}

void SoundManager::PlayAudioPrivate(std::string_view audioName, float volume, float pitch) {
    // The source comes first, so a dropped effect doesn't load its clip.
    if (AudioSource* source = GetEmptyAudioSource())
        PlayEffect(*source, GetAudioClip(audioName), volume, pitch);
}

void SoundManager::PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel) {
    if (SoundManager* manager = Available())
        manager->PlayAudioForceChannelPrivate(audioName, volume, pitch, channel);
}

void SoundManager::PlayAudioForceChannelPrivate(std::string_view audioName, float volume, float pitch, int channel) {
    if (!m_AudioSrcList.HasIndex(channel))
        return;
    AudioSource& source = *m_AudioSrcList[channel];
    // A source that still holds this clip is left alone, so repeated calls don't restart it.
    // Another clip is replaced, even in the middle of playing.
    if (const AudioClip* clip = GetAudioClip(audioName); source.GetClip() != clip)
        PlayEffect(source, clip, volume, pitch);
}

void SoundManager::GenericConfirm(float volume, float pitch) {
    PlayAudio(kClickClip, volume, pitch);
}

void SoundManager::GenericCancel(float volume, float pitch) {
    // The same clip as for confirming, but lower: a pitch of 1 becomes 0.7.
    PlayAudio(kClickClip, volume, pitch * kDismissPitch);
}

void SoundManager::GenericMenuOpen(float volume, float pitch) {
    GenericConfirm(volume, pitch);
}

void SoundManager::GenericMenuClose(float volume, float pitch) {
    GenericCancel(volume, pitch);
}

void SoundManager::GenericPurchase(float volume, float pitch) {
    PlayAudio(kPurchaseClip, volume, pitch);
}

// `loop` picks one of the instance's looping sources. While there is volume, playback starts or
// stops only when the enabled state changes, so a caller can repeat the same request without
// sending the loop back to its start.
void SoundManager::SwitchLoop(Handle<AudioSource> SoundManager::*loop, bool isEnable) {
    SoundManager* manager = Available();
    if (!manager)
        return;
    AudioSource& source = *(manager->*loop);
    source.SetVolume(m_SFXVolume * m_SFXVolume);
    if (m_SFXVolume == 0) {
        source.StopPlaying();
    } else if (source.IsEnabled() != isEnable) {
        source.SetEnabled(isEnable);
        isEnable ? source.Play() : source.StopPlaying();
    }
}

void SoundManager::SetEnableSound_ExpIncrease(bool isEnable) {
    SwitchLoop(&SoundManager::m_ExpIncrease, isEnable);
}

void SoundManager::SetEnableSound_CoinIncrease(bool isEnable) {
    SwitchLoop(&SoundManager::m_CoinIncrease, isEnable);
}

void SoundManager::SetEnableSound_GemIncrease(bool isEnable) {
    SwitchLoop(&SoundManager::m_GemIncrease, isEnable);
}

void SoundManager::SetEnableSound_TamerPointIncrease(bool isEnable) {
    SwitchLoop(&SoundManager::m_TPIncrease, isEnable);
}

void SoundManager::SetEnableSound_LevelupExpLoop(bool isEnable) {
    SwitchLoop(&SoundManager::m_LevelUpExpLoop, isEnable);
}

} // namespace ff
