// The game's one sound component: effects on a pool of sources, crossfaded music, and the looping
// sounds of rising numbers. Clips are named without their folder; a volume or pitch of 1 is as recorded.
#pragma once

#include "core/CSingleton.h"
#include "platform/List.h"

#include <map>
#include <string>
#include <string_view>

namespace ff {

class AudioClip;
class AudioSource;

class SoundManager final : public CSingleton<SoundManager> {
public:
    /// Dropped if every effect source is busy.
    static void PlayAudio(std::string_view audioName, float volume = 1, float pitch = 1);
    /// On one source of the pool, unless that already holds the clip.
    static void PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel);
    static void GenericConfirm(float volume = 1, float pitch = 1);
    static void GenericCancel(float volume = 1, float pitch = 1);
    static void GenericMenuOpen(float volume = 1, float pitch = 1);
    static void GenericMenuClose(float volume = 1, float pitch = 1);
    static void GenericPurchase(float volume = 1, float pitch = 1);

    static void SetEnableSound_ExpIncrease(bool isEnable);
    static void SetEnableSound_CoinIncrease(bool isEnable);
    static void SetEnableSound_GemIncrease(bool isEnable);
    /// The fame count.
    static void SetEnableSound_TamerPointIncrease(bool isEnable);
    static void SetEnableSound_LevelupExpLoop(bool isEnable);

    /// `blendSpeed` is the share of the crossfade done in a second.
    static void BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend);
    /// Lets `audioName` follow without a gap on `startAudioName`, which must be just starting.
    static void QueueMusic(std::string_view startAudioName, std::string_view audioName, float blendSpeed);
    static void StopQueueMusic();
    /// On the first music source for index 0, else on the second.
    static void SetAndPlayMusic(std::string_view audioName, int index);
    static void PlayMusic();
    static void PauseMusic();
    static void StopMusic();

    static void MuteAllSound();
    static void UnMuteAllSound();
    static float MusicVolume() { return m_MusicVolume; }
    static float SFXVolume() { return m_SFXVolume; }

    /// Applies the player's volumes.
    void EvaluateSoundVolume();
    void LoadData() { EvaluateSoundVolume(); }
    /// The volumes are saved with the player state, so there is nothing to do.
    static void SaveData() {}
    /// Music loops, so there is no ending to look out for.
    void EvaluateMusicEnding() {}
    const AudioClip* GetAudioClip(std::string_view audioName);
    AudioSource* GetEmptyAudioSource() const;

    Handle<AudioSource> m_MusicSrc01;
    Handle<AudioSource> m_MusicSrc02;
    /// The effect pool. A source without a clip is free.
    List<Handle<AudioSource>> m_AudioSrcList;
    Handle<AudioSource> m_ExpIncrease;
    Handle<AudioSource> m_CoinIncrease;
    Handle<AudioSource> m_GemIncrease;
    Handle<AudioSource> m_TPIncrease;
    Handle<AudioSource> m_LevelUpExpLoop;

    /// A crossfade ends when the outgoing weight falls below this.
    float m_MusicLerpClipLower = 0.05f;
    float m_MusicVolumeMultiplier = 0.5f;
    float m_SFXVolumeMultiplier = 2;

private:
    /// The instance, unless the game has quit or its scene has no sound.
    static SoundManager* Available();
    static void SwitchLoop(Handle<AudioSource> SoundManager::*loop, bool isEnable);
    static void SetMute(bool isMute);

    void OnCreated() override;
    void OnFrame() override;

    void PlayAudioPrivate(std::string_view audioName, float volume, float pitch);
    void PlayAudioForceChannelPrivate(std::string_view audioName, float volume, float pitch, int channel);
    void BlendToMusicPrivate(std::string_view audioName, float blendSpeed, bool isLinearBlend);
    void QueueMusicPrivate(std::string_view startAudioName, std::string_view audioName);
    void PlayEffect(AudioSource& source, const AudioClip* clip, float volume, float pitch) const;
    void EvaluateAudioSourceOver();
    void EvaluateFrame();
    void EvaluateLerpMusic();
    void ApplyMusicVolumes();
    AudioSource& CurrentMusic() const;
    AudioSource& IdleMusic() const;

    static inline float m_MusicVolume = 1;
    static inline float m_SFXVolume = 1;
    static inline bool m_IsMute = false;

    int m_CheckFrameIndex = 0;
    /// The weights of the two music sources.
    float m_MusicVolume01 = 1;
    float m_MusicVolume02 = 0;
    /// The share of the blend made in a second.
    float m_MusicBlendSpeed = 1;
    float m_LinearBlendAmount = 0;
    /// The second source holds the current, or the incoming, music.
    bool m_IsMusic02 = false;
    bool m_IsBlendingMusic = false;
    bool m_IsLinearBlend = false;
    const AudioClip* m_QueuedMusic = nullptr;
    std::map<std::string, const AudioClip*, std::less<>> m_LoadedAudioClip;
};

} // namespace ff
