/*
 * Sets the game up from its launch options and takes it through its life. The constructor locks
 * the data folder, loads the tables, then makes the device, network and backend services, the last
 * of which builds on the other two. `Start` comes next and makes the engine, which builds the
 * scene and polls the network, and `Quit` gives the last requests time to get out.
 */
#include "app/GameApp.h"

#include "core/tables/Tables.h"
#include "host/backend/BackendServices.h"
#include "host/backend/Retrying.h"
#include "host/device/DeviceServices.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/data/DataError.h"
#include "platform/data/Settings.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localisation.h"
#include "scene/GameScene.h"

#include <random>

namespace ff {
namespace {

EDeviceKind DeviceKindOfSettings() {
    const auto kind = ParseDeviceKind(Settings::GetText("device.kind"));
    if (!kind)
        throw DataError("settings.json: device.kind: is not android, ios or desktop");
    return *kind;
}

} // namespace

// The lock is taken before the services touch the folder. It reads `m_Options`, as `options` has
// been moved from by then.
GameApp::GameApp(LaunchOptions options) : m_Options(std::move(options)), m_Lock(m_Options.dataFolder) {
    Tables::LoadAll();
    Application::m_DeviceKind = m_Options.deviceKind.value_or(DeviceKindOfSettings());
    // Seeded before the clock may be simulated: otherwise launches with the same --clock and no
    // --seed would draw the same numbers.
    Random::Seed(m_Options.seed.value_or(WallClock::Now().time_since_epoch().count()));
    if (m_Options.clock)
        WallClock::Simulate(*m_Options.clock);
    m_Device = std::make_unique<host::DeviceServices>(
        host::DeviceOptions{m_Options.dataFolder, m_Options.deviceId, m_Options.opensLinks, m_Options.documentsFolder});
    // Each device draws its own waits, so that games that lost the server together don't come back together.
    m_Http = std::make_unique<host::RetryingHttpClient>(host::MakeHttpClient(), host::RetryPolicy{},
                                                        std::chrono::steady_clock::now, std::random_device()());
    if (!m_Options.language.empty())
        Localisation::SetLanguage(m_Options.language);

    if (m_Options.backendFile.empty())
        m_Options.backendFile = m_Options.dataFolder / host::BackendServices::kDefaultStoreName;
    const std::string& deviceId = m_Device->m_Device.uniqueId;
    m_Backend = m_Options.backendAddress.empty()
                    ? std::make_unique<host::BackendServices>(m_Options.backendFile, deviceId)
                    : std::make_unique<host::BackendServices>(*m_Http, m_Options.backendAddress, deviceId);
    if (!m_Options.profile.empty())
        m_Backend->m_GameServices.SetProfile(m_Options.profile);
}

// Defined here, where the types that the header only declares are complete, as the unique_ptrs
// need.
GameApp::~GameApp() = default;

Engine& GameApp::Start() {
    m_Engine = std::make_unique<Engine>([this] { BuildScene(); });
    m_Engine->AddPoll([this] { m_Http->Poll(); });
    return *m_Engine;
}

void GameApp::Quit() {
    if (!m_Engine)
        return;
    // The quit hooks send their last requests first, so that `Finish` still has them to wait for.
    m_Engine->Quit();
    m_Http->Finish(kQuitAllowance);
}

void GameApp::BuildScene() const {
    if (m_Options.buildScene)
        m_Options.buildScene();
    else
        scene::BuildGameScene();

    // Looked up only once the scene is built. A scene without a manager is left as it is.
    if (CGameManager* manager = m_Options.isDeveloper ? Scene::Find<CGameManager>() : nullptr) {
        manager->m_DeveloperModeEnabled = true;
        manager->m_SpecialGameMode = Settings::GetText("developer.accessCode");
    }
}

} // namespace ff
