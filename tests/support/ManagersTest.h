// The managers on a fresh device with its services, and no shop, screen or login around them. Any fault fails the test.
#pragma once

#include "host/backend/BackendServices.h"
#include "host/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"
#include "playtest/TempFolder.h"
#include "scene/Managers.h"

#include <gtest/gtest.h>

namespace ff {

/// No frame has run yet, so a test can still lay out the files that the game will load.
class ManagersTest : public testing::Test {
protected:
    ManagersTest() {
        Log::SetThreshold(ELogLevel::Warning);
        WallClock::Simulate(std::chrono::sys_days(std::chrono::year(2027) / 3 / 2));
    }
    static void BuildWithoutLogin() {
        scene::BuildManagers();
        for (const char* name : {"Login", "CloudSave", "GameServices"})
            Scene::FindObject(name)->SetActive(false);
    }
    void TearDown() override { EXPECT_EQ(Faults::Count(), m_ExpectedFaults); }

    TempFolder m_Folder;
    host::DeviceServices m_Device{{m_Folder.Path()}};
    host::BackendServices m_Backend{m_Folder.Path() / host::BackendServices::kDefaultStoreName, "device"};
    Engine m_Engine{BuildWithoutLogin};
    int m_ExpectedFaults = 0;
};

} // namespace ff
