// Small enumerations of the application around the shop.
#pragma once

namespace ff {

/// The scenes. There is one.
enum class ELevelName {
    Start,
};

/// The currencies on the top bar.
enum class ECurrencyType {
    Gold,
    Gem,
    FamePoint,
};

/// Interface particle effects.
enum class EParticleType {
    ArenaRankUpFirework,
    StarStream,
};

} // namespace ff
