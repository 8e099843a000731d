#include "server/rules/SecureRandom.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

// The C library's getentropy reads the kernel's generator on Linux, and the browser's crypto.getRandomValues in the
// page.
#include <sys/random.h>
#include <unistd.h>

namespace ff::server {

std::string SecureRandomHex(std::size_t bytes) {
    // getentropy gives at most 256 bytes a call.
    constexpr std::size_t kMostPerCall = 256;
    std::string text;
    std::array<unsigned char, kMostPerCall> buffer{};
    while (bytes > 0) {
        const std::size_t count = std::min(bytes, kMostPerCall);
        if (getentropy(buffer.data(), count) != 0)
            throw std::runtime_error(fmt::format("The system has no random bytes to give: {}", std::strerror(errno)));
        for (std::size_t i = 0; i < count; ++i)
            text += fmt::format("{:02x}", buffer[i]);
        bytes -= count;
    }
    return text;
}

} // namespace ff::server
