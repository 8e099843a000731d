/*
 * Makes one root object with a screen canvas per layer, numbered from the back, and later runs the
 * wiring that builders queued.
 */
#include "scene/kit/Stage.h"

#include "platform/ui/Canvas.h"

namespace ff::scene {

Stage::Stage() {
    constexpr std::array kNames{"Floor", "Hud", "Sheets", "Reveals", "Prompts", "Effects", "Tutorial", "System"};
    static_assert(kNames.size() == static_cast<std::size_t>(ELayer::Count));
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        m_Layers[i] = &Scene::Create(kNames[i]);
        m_Layers[i]->Add<Canvas>(ECanvasSpace::Screen, static_cast<int>(i)).FitToDisplay();
        m_Layers[i]->Add<Raycaster>();
    }
}

void Stage::Finish() {
    // The queue is emptied before the loop, so wiring queued by a wire waits for another call.
    for (const auto& wire : std::exchange(m_Wiring, {}))
        wire();
}

} // namespace ff::scene
