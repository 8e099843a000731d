// The base of every behaviour and of everything that is drawn, heard or touched.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/scene/Routine.h"

namespace ff {

class SceneObject;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not available inside a constructor.
    SceneObject& Object() const { return *m_Object; }

    /// A disabled component gets no frames and is not drawn. Its routines go on.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return m_IsEnabled; }
    /// Between `OnActivated` and `OnDeactivated`.
    bool IsAwake() const { return m_IsAwake; }

    /// Runs a routine up to its first wait. It ends when the object is hidden or destroyed, and on a hidden
    /// object it never starts.
    RoutineId Start(Routine routine);
    /// A routine of one wait and one action.
    RoutineId After(float seconds, std::function<void()> action);
    void Stop(RoutineId routine);
    void StopAllRoutines();

    /// Runs `cleanUp` once, at the next deactivation.
    void WhenDeactivated(std::function<void()> cleanUp);

protected:
    Component() = default;

    /// Once, when the object is first shown.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnDeactivated() {}
    /// Only for a component that was created.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    /// See `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/) {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class RoutineRunner;

    // The repeating hooks, in the order of a frame. Override them like the others. They are private because these
    // bodies, which no override may call, take the component off the hook's list: what it doesn't use costs nothing.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnAnimate();
    virtual void OnLayout();
    /// Only when a frame is drawn, so never for game rules.
    virtual void OnBeforeDraw();

    SceneObject* m_Object = nullptr;
    std::vector<std::function<void()>> m_CleanUps;
    unsigned m_Awakening = 0;
    unsigned m_UnusedHooks = 0;
    int m_RoutineCount = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsAwake = false;
    bool m_HadFirstFrame = false;
};

/// A component whose kind keeps a list of those that are awake, in no particular order.
template <class Kind>
class ListedComponent : public Component {
public:
    ~ListedComponent() override { Unlist(); }
    static const std::vector<Kind*>& AllAwake() { return m_Awake; }

protected:
    void OnActivated() override {
        m_Slot = static_cast<int>(m_Awake.size());
        m_Awake.push_back(static_cast<Kind*>(this));
    }
    void OnDeactivated() override { Unlist(); }

private:
    void Unlist() {
        if (m_Slot < 0)
            return;
        if (m_Slot + 1 < static_cast<int>(m_Awake.size())) {
            m_Awake[m_Slot] = m_Awake.back();
            m_Awake[m_Slot]->m_Slot = m_Slot;
        }
        m_Awake.pop_back();
        m_Slot = -1;
    }

    static inline std::vector<Kind*> m_Awake;
    int m_Slot = -1;
};

} // namespace ff
