/*
 * Creates the objects that run without a screen of their own, and starts crash reporting before
 * them. BuildGameScene calls BuildManagers ahead of everything else, and components wake in the
 * order they are built, so the player data comes first, then the game manager, then sound, and the
 * device's services after login and saving. BuildSound also assembles a whole set of audio
 * sources, as children of the sound object.
 */
#include "scene/Managers.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Service.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Settings.h"
#include "platform/device/CrashReporter.h"
#include "services/achievements/AchievementManager.h"
#include "services/adverts/AdManager.h"
#include "services/adverts/AppOpenAdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "services/analytics/SentryOptionsConfiguration.h"
#include "services/newsletter/DeepLinkManager.h"
#include "services/notifications/PushNotificationManager.h"

#include <fmt/format.h>

namespace ff::scene {
namespace {

// One child source each, Effect0 to Effect15, kept together in m_AudioSrcList.
constexpr int kEffectSources = 16;

/// Starts silent: the manager sets its volume once the player's settings have loaded.
AudioSource& AddMusicSource(SceneObject& parent, std::string name) {
    AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.m_Loops = true;
    source.SetVolume(0);
    return source;
}

// Makes a looping sound that is ready but disabled, so it stays silent until something enables it.
// The clip's name also names the child object.
AudioSource& AddCountLoop(SoundManager& sound, const std::string& clipName) {
    AudioSource& source = sound.Object().AddChild(clipName).Add<AudioSource>();
    source.SetClip(sound.GetAudioClip(clipName));
    source.m_Loops = true;
    source.SetEnabled(false);
    return source;
}

void BuildSound() {
    SceneObject& object = Scene::Create("Sound");
    SoundManager& sound = object.Add<SoundManager>();
    sound.m_MusicSrc01 = AddMusicSource(object, "Music1");
    sound.m_MusicSrc02 = AddMusicSource(object, "Music2");
    // Clips are looked up through the manager, so it is added before any source gets one. The
    // second music source is left without a clip here.
    sound.m_MusicSrc01->SetClip(sound.GetAudioClip("BGM_Shop"));
    sound.m_MusicSrc01->m_PlaysWhenShown = true;
    for (int index = 0; index < kEffectSources; ++index)
        sound.m_AudioSrcList.push_back(object.AddChild(fmt::format("Effect{}", index)).Add<AudioSource>());
    sound.m_ExpIncrease = AddCountLoop(sound, "SFX_LoopExp");
    sound.m_CoinIncrease = AddCountLoop(sound, "SFX_LoopCoin");
    sound.m_GemIncrease = AddCountLoop(sound, "SFX_LoopGem");
    sound.m_TPIncrease = AddCountLoop(sound, "SFX_LoopFame");
    sound.m_LevelUpExpLoop = AddCountLoop(sound, "SFX_LoopLevelUp");
}

void StartCrashReporter() {
    // Where no reporter is registered as a service, the scene is built without one.
    if (CrashReporter* reporter = Service<CrashReporter>::Find()) {
        CrashReporterOptions options;
        SentryOptionsConfiguration::Configure(options);
        reporter->Start(std::move(options));
    }
}

} // namespace

void BuildManagers() {
    // Before the managers, so that a crash while they are built can be reported.
    StartCrashReporter();
    // Each has an object of its own, which it keeps across reloads or, being a second copy, destroys.
    Scene::Create("PlayerData").Add<CPlayerData>();
    Scene::Create("GameManager").Add<CGameManager>();
    BuildSound();
    // The login id is filled in after Add returns, so the component's constructor cannot use it.
    Scene::Create("Login").Add<PlayFabLogin>().m_CustomLoginID = Settings::GetText("backend.customLoginId");
    Scene::Create("CloudSave").Add<PlayFabSaveData>();
    Scene::Create("GameServices").Add<GameServiceManager>();
    Scene::Create("Adverts").Add<AdManager>();
    Scene::Create("AppOpenAdvert").Add<AppOpenAdManager>();
    Scene::Create("Notifications").Add<PushNotificationManager>();
    Scene::Create("AchievementReports").Add<AchievementManager>();
    Scene::Create("DeepLinks").Add<DeepLinkManager>();
    Scene::Create("Analytics").Add<CorvelAnalytic>();
    Scene::Create("SecondAnalytics").Add<FirebaseAnalytic>();
}

} // namespace ff::scene
