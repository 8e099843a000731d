// The base of the managers: components of which there is one, found or made on first use.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace ff {

namespace detail {
void WarnSingletonClosing(const std::type_info& type);
void WarnSingletonDuplicate(const std::type_info& type);
SceneObject& CreateSingletonObject(const std::type_info& type);
} // namespace detail

template <class T>
class CSingleton : public Component {
public:
    /// The scene's component if it has one, else a new one that outlives scene reloads. Empty once the game has quit.
    static const Handle<T>& Instance() {
        if (IsQuitting()) {
            detail::WarnSingletonClosing(typeid(T));
            m_Instance = nullptr;
        } else if (!m_Instance) {
            FindOrCreate();
        }
        return m_Instance;
    }

    /// It turns true only after the quit hooks, so the last save can still reach every manager.
    static bool IsQuitting() { return Engine::HasQuit(); }

protected:
    /// For `OnCreated` of a manager that is in the scene and outlives reloads. The first to ask becomes the
    /// instance. For the copy in a reloaded scene it destroys the copy's object and returns false.
    bool KeepFirstInstance() {
        if (m_Instance && m_Instance.Get() != this) {
            Object().Destroy();
            return false;
        }
        m_Instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        return true;
    }

private:
    static void FindOrCreate() {
        const auto found = Scene::FindAll<T>();
        if (found.Count() > 1)
            detail::WarnSingletonDuplicate(typeid(T));
        if (!found.empty()) {
            m_Instance = found[0];
            return;
        }
        // The instance is known before its hooks run, as they may ask for it.
        SceneObject& object = detail::CreateSingletonObject(typeid(T));
        m_Instance = object.Add<T>();
        object.SetActive(true);
    }

    static inline Handle<T> m_Instance;
};

} // namespace ff
