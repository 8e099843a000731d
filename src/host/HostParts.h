// What every host holds for the game, whatever it runs on: the renderer and its text, the sound, the two services
// that only a host can provide, and the fingers. A host makes them once its drawing context is current, and keeps
// them for its whole life.
#pragma once

#include "host/audio/OpenAlOutput.h"
#include "host/input/Fingers.h"
#include "host/render/Renderer.h"
#include "host/text/TextShaper.h"
#include "platform/Engine.h"
#include "platform/Service.h"

namespace ff::host {

struct HostParts {
    /// What a host does as it goes out of sight and comes back, before anything of its own: no finger stays down
    /// under a window or page that is gone, the sound holds, and the game saves or evaluates the time away.
    void SetPaused(Engine& engine, bool isPaused) {
        fingers.LiftAll();
        audio.SetPaused(isPaused);
        engine.SetPaused(isPaused);
    }

    TextShaper shaper;
    Renderer renderer{shaper};
    OpenAlOutput audio;
    Fingers fingers;
    ProvidedService<ScreenCapture> providedCapture{renderer};
    ProvidedService<AudioOutput> providedAudio{audio};
};

} // namespace ff::host
