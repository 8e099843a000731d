// The data folder and a stand-in for each of the device's services, provided to the game for as long
// as this lives. Nothing that they are given leaves the machine.
#pragma once

#include "host/device/FolderGallery.h"
#include "host/device/LocalAchievements.h"
#include "host/device/LocalAdverts.h"
#include "host/device/LocalAnalytics.h"
#include "host/device/LocalCrashReporter.h"
#include "host/device/LocalNotifications.h"
#include "host/device/SafeLinkOpener.h"
#include "platform/Service.h"
#include "platform/device/Device.h"

namespace ff::host {

struct DeviceOptions {
    std::filesystem::path dataFolder;
    /// Empty for the id that is kept in the data folder.
    std::string deviceId;
    /// Otherwise links are only recorded.
    bool opensLinks = false;
    /// Where screenshots go. Empty for the data folder.
    std::filesystem::path documentsFolder;
};

class DeviceServices {
    /// The first member, as the others read their files when they are made.
    struct OpenDataFolder {
        explicit OpenDataFolder(const std::filesystem::path& root);
        ~OpenDataFolder();
    } m_DataFolder;

public:
    explicit DeviceServices(const DeviceOptions& options);

    Device m_Device;
    LocalAnalytics m_Analytics;
    LocalCrashReporter m_CrashReporter;
    LocalNotifications m_Notifications;
    LocalAdverts m_Adverts;
    LocalAchievements m_Achievements;
    SafeLinkOpener m_Links;
    FolderGallery m_Gallery;

private:
    ProvidedService<Device> m_ProvidedDevice{m_Device};
    ProvidedService<Analytics> m_ProvidedAnalytics{m_Analytics};
    ProvidedService<CrashReporter> m_ProvidedCrashReporter{m_CrashReporter};
    ProvidedService<Notifications> m_ProvidedNotifications{m_Notifications};
    ProvidedService<Adverts> m_ProvidedAdverts{m_Adverts};
    ProvidedService<Achievements> m_ProvidedAchievements{m_Achievements};
    ProvidedService<LinkOpener> m_ProvidedLinks{m_Links};
    ProvidedService<Gallery> m_ProvidedGallery{m_Gallery};
};

} // namespace ff::host
