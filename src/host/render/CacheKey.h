// Makes one number out of everything that a cached thing depends on.
#pragma once

#include <cstdint>
#include <functional>

namespace ff::host {

/// Among the few thousand entries of a cache, 64 bits do not collide in practice.
template <class... Parts>
std::uint64_t CacheKey(const Parts&... parts) {
    std::uint64_t key = 0;
    const auto mix = [&key](std::uint64_t part) {
        key = (key ^ part) * 0x9E3779B97F4A7C15u + 1;
        key ^= key >> 29;
    };
    (mix(std::hash<Parts>{}(parts)), ...);
    return key;
}

} // namespace ff::host
