// The one scene: its root objects, searches through it, and templates for objects made while it runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace ff {

class Scene {
public:
    static constexpr std::string_view kName = "Start";

    /// A new, active root object.
    static SceneObject& Create(std::string name);
    static const List<SceneObject*>& Roots();
    /// By path from the root, or none.
    static SceneObject* FindObject(std::string_view path);

    /// Every component of a kind, hidden ones included, in scene order. It walks the whole scene: keep the result.
    template <class T>
    static List<Handle<T>> FindAll() {
        List<Handle<T>> matches;
        for (SceneObject* root : Roots())
            for (auto& match : root->GetAllBelow<T>())
                matches.push_back(std::move(match));
        return matches;
    }
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindFirst([](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }));
    }

    /// Before the next frame, everything that is not kept is destroyed and the scene is built again.
    static void Reload();

private:
    static Component* FindFirst(bool (*matches)(Component&));
};

/// A recipe for an object. Each copy is built whole before any of its hooks run.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    SceneObject& Copy(SceneObject* parent = nullptr) const;
};

} // namespace ff
