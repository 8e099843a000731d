// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>

namespace ff {

/// A sequence of its own, for looks that must not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : m_State(seed) {}

    /// From `low` up to but not including `high`. Equal bounds give `low`; crossed ones count down from it.
    int Range(int low, int high);
    /// Between the two bounds, both included.
    float Range(float low, float high);

private:
    std::uint32_t Next();

    std::uint64_t m_State;
};

/// The one stream that all game rules draw from.
class Random {
public:
    static void Seed(std::uint64_t seed) { m_Stream = RandomStream(seed); }
    static int Range(int low, int high) { return m_Stream.Range(low, high); }
    static float Range(float low, float high) { return m_Stream.Range(low, high); }

    /// A uniformly drawn entry of a `List` that is not empty.
    template <class Items>
    static decltype(auto) Pick(Items& items) {
        return items[Range(0, items.Count())];
    }

private:
    static inline RandomStream m_Stream{1};
};

} // namespace ff
