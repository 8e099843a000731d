// What every builder works on: the interface's layers, and wiring that waits until the whole scene stands.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Fault.h"
#include "platform/scene/Scene.h"

namespace ff::scene {

/// From back to front. Each is a screen canvas and a root object of that name; within one, later builders are in front.
enum class ELayer {
    Floor,    ///< Pop-ups that follow things in the shop.
    Hud,      ///< Balances, edge buttons, the bar of five.
    Sheets,   ///< Screens that rise from the bar.
    Reveals,  ///< Scenes that take the whole display.
    Prompts,  ///< Centred cards.
    Effects,  ///< Flying coins and sparks.
    Tutorial, ///< The guide and the marker.
    System,   ///< Loading, lost connection, the keyboard.
    Count
};

class Stage {
public:
    Stage();

    SceneObject& Layer(ELayer layer) const { return *m_Layers.at(static_cast<std::size_t>(layer)); }

    /// A screen's component, on an object that fills the layer and stays active.
    template <class Screen>
    Screen& AddScreen(ELayer layer, std::string name) {
        return Layer(layer).AddChild(std::move(name), Place::Fill()).Add<Screen>();
    }

    /// The scene's one component of a kind, from an earlier builder or inside `AfterBuild`.
    template <class T>
    static T& Get() {
        T* found = Scene::Find<T>();
        if (!found)
            RaiseFault(__PRETTY_FUNCTION__);
        return *found;
    }

    /// Points a field at the scene's one component of its kind, whichever builder makes that.
    template <class T>
    void Link(Handle<T>& field) {
        AfterBuild([&field] { field = Get<T>(); });
    }

    void AfterBuild(std::function<void()> wire) { m_Wiring.push_back(std::move(wire)); }
    /// Runs the wiring, once every builder is through.
    void Finish();

private:
    std::array<SceneObject*, static_cast<std::size_t>(ELayer::Count)> m_Layers{};
    std::vector<std::function<void()>> m_Wiring;
};

} // namespace ff::scene
