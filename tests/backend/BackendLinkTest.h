// The fixture of the backend link's tests: the managers alone, without a shop, on the embedded backend.
#pragma once

#include "backend/login/PlayFabLogin.h"
#include "host/backend/BackendServices.h"
#include "scene/Managers.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"

namespace ff {

class BackendLinkTest : public PlayTest {
protected:
    using Treatment = host::EmbeddedBackend::Treatment;
    using EOutcome = host::EmbeddedBackend::EOutcome;

    BackendLinkTest() {
        m_Options.buildScene = scene::BuildManagers;
        m_Options.backendFile = m_Folder.Path() / "store";
        UseFreshDevice("phone");
    }

    /// For the launches that follow: an empty data folder, on the same store.
    void UseFreshDevice(const std::string& deviceId) {
        m_Options.dataFolder = m_Folder.Path() / ("device" + std::to_string(++m_DeviceCount));
        m_Options.deviceId = deviceId;
    }

    /// From the first call on, requests are listed in `m_Requests` and treated as `m_Treatments` says.
    host::EmbeddedBackend& Server() {
        host::EmbeddedBackend& server = Game().Backend();
        server.SetInterceptor([this](const std::string& request) {
            m_Requests.push_back(request);
            return m_Treatments[request];
        });
        return server;
    }

    int Sent(const std::string& request) const { return static_cast<int>(std::ranges::count(m_Requests, request)); }

    /// Throws unless the gate opens. Then lets the remaining answers arrive.
    void PassGate() {
        Server();
        if (!Game().WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }, 40))
            throw std::runtime_error("the gate stayed at " + std::to_string(PlayFabLogin::m_LoadingSuccessCount));
        Game().Wait(1);
    }

    /// Sends both waves again, without the reload that a real restart adds.
    void AskAgain() {
        PlayFabLogin::Instance()->RestartGame();
        PassGate();
    }

    void SetRecord(const std::string& key, const std::string& value) {
        Server().SetRecordValue(PlayFabLogin::m_PlayerPlayFabID, key, value);
    }

    std::map<std::string, Treatment> m_Treatments;
    List<std::string> m_Requests;

private:
    int m_DeviceCount = 0;
};

} // namespace ff
