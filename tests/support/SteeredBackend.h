// Makes the backend of a play-through fail or dawdle. Each call replaces the one before.
#pragma once

#include "host/backend/EmbeddedBackend.h"
#include "playtest/Playtest.h"

namespace ff {

using Treatment = host::EmbeddedBackend::Treatment;
using EOutcome = host::EmbeddedBackend::EOutcome;

/// Every other request is served as usual.
inline void TreatCalls(Playtest& game, std::string function, Treatment treatment) {
    game.Backend().SetInterceptor([=](const std::string& name) { return name == function ? treatment : Treatment{}; });
}

inline void FailCalls(Playtest& game, std::string function) {
    TreatCalls(game, std::move(function), {.outcome = EOutcome::Failed});
}

inline void DelayAnswers(Playtest& game, int frames) {
    game.Backend().SetInterceptor([=](const std::string&) { return Treatment{.extraFrames = frames}; });
}

inline void ServeAsUsual(Playtest& game) {
    game.Backend().SetInterceptor({});
}

} // namespace ff
