/*
 * Plays sounds and music through SoundManager in a running engine and reads the volume, pitch and
 * clip of its sources. The player's volumes, the release of used sources and the crossfades all
 * need engine time to take effect, so the tests call Run between a request and its check.
 */
#include "core/sound/SoundManager.h"

#include "core/state/CPlayerData.h"
#include "platform/audio/AudioSource.h"
#include "scene/Managers.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

class SoundManagerTest : public testing::Test {
protected:
    // Declared first because members are built in order, and m_Sound needs the managers this
    // engine builds.
    Engine m_Engine{scene::BuildManagers};
    SoundManager& m_Sound = *SoundManager::Instance();
};

TEST_F(SoundManagerTest, IsSilentUntilThePlayersVolumesApply) {
    CPlayerData::m_SoundVolumeDecrease = 0.5f;
    SoundManager::SetEnableSound_CoinIncrease(true);
    EXPECT_FALSE(m_Sound.m_CoinIncrease->IsPlaying());
    EXPECT_EQ(m_Sound.m_MusicSrc01->Volume(), 0);

    m_Engine.Run(0.2f);
    SoundManager::GenericCancel(1.2f, 1);
    SoundManager::SetEnableSound_CoinIncrease(true);
    // The requested 1.2 is scaled by the player's 0.5 to 0.6.
    EXPECT_FLOAT_EQ(m_Sound.m_AudioSrcList[0]->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(m_Sound.m_AudioSrcList[0]->Pitch(), 0.7f);
    EXPECT_FLOAT_EQ(m_Sound.m_MusicSrc01->Volume(), 0.5f);
    EXPECT_TRUE(m_Sound.m_CoinIncrease->IsPlaying());

    SoundManager::MuteAllSound();
    EXPECT_EQ(m_Sound.m_MusicSrc01->Volume(), 0);
    EXPECT_EQ(m_Sound.m_AudioSrcList[0]->Volume(), 0);
}

TEST_F(SoundManagerTest, ABurstFillsThePoolWhichFreesItself) {
    for (int count = 0; count < 100; ++count)
        SoundManager::GenericConfirm();
    // A hundred sounds at once leave no free source, so the search gives null.
    EXPECT_FALSE(m_Sound.GetEmptyAudioSource());
    m_Engine.Run(2);
    for (AudioSource* source : m_Sound.m_AudioSrcList)
        EXPECT_FALSE(source->GetClip());
}

TEST_F(SoundManagerTest, ACrossfadeGoesOnThroughAReloadAndThenComesBack) {
    AudioSource& first = *m_Sound.m_MusicSrc01;
    AudioSource& second = *m_Sound.m_MusicSrc02;
    m_Engine.Run(0.2f);
    SoundManager::BlendToMusic("BGM_Shop", 0.5f, true);
    EXPECT_FALSE(second.GetClip()) << "it is playing already";

    SoundManager::BlendToMusic("BGM_Silence", 0.5f, true);
    Scene::Reload();
    m_Engine.Run(1);
    // The fade takes two seconds: 0.5 is down to 0.25 halfway, reload or not, and the old source
    // drops its clip at the end.
    EXPECT_NEAR(first.Volume(), 0.25f, 0.01f);
    EXPECT_TRUE(first.IsPlaying());
    m_Engine.Run(1);
    EXPECT_FALSE(first.GetClip());
    EXPECT_FLOAT_EQ(second.Volume(), 0.5f);

    SoundManager::BlendToMusic("BGM_Shop", 0.5f, true);
    m_Engine.Run(2);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
}

} // namespace
} // namespace ff
