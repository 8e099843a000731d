/*
 * Sets the data folder's root, then makes the device's services on top of it. The order of the
 * members carries this: m_DataFolder comes first, so the root is set before the device id is
 * looked up, and is cleared only after the others are destroyed.
 */
#include "host/device/DeviceServices.h"

#include "platform/data/Settings.h"
#include "platform/storage/DataFolder.h"

#include <array>
#include <cerrno>
#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

namespace ff::host {
namespace {

constexpr std::string_view kIdFileName = "device-id";

/// Not drawn from the game's random numbers, or every device with the same seed would be the same device.
std::string MakeDeviceId() {
    // 16 bytes give 32 hex digits, with a byte of 10 written as 0a.
    std::array<unsigned char, 16> bytes{};
    if (::getentropy(bytes.data(), bytes.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "Could not make a device id");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string KeptDeviceId() {
    std::string id = DataFolder::Read(kIdFileName).value_or("");
    // If there is nothing but blanks, npos + 1 is 0, so the whole text goes and a new id is made.
    id.erase(id.find_last_not_of(" \r\n") + 1);
    if (id.empty()) {
        id = MakeDeviceId();
        DataFolder::Write(kIdFileName, id + '\n');
    }
    return id;
}

} // namespace

DeviceServices::OpenDataFolder::OpenDataFolder(const std::filesystem::path& root) {
    DataFolder::SetRoot(root);
}

DeviceServices::OpenDataFolder::~OpenDataFolder() {
    DataFolder::SetRoot({});
}

DeviceServices::DeviceServices(const DeviceOptions& options)
    : m_DataFolder(options.dataFolder), m_Device{options.deviceId.empty() ? KeptDeviceId() : options.deviceId,
                                                 Settings::GetText("application.identifier")},
      m_Links(options.opensLinks),
      m_Gallery(options.documentsFolder.empty() ? options.dataFolder : options.documentsFolder) {}

} // namespace ff::host
