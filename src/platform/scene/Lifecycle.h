// Inside the engine: decides when each component's hooks run, and owns the root objects.
#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

namespace ff {

enum class EHook { FixedStep, Frame, Animate, Layout, BeforeDraw, Count };

class Lifecycle {
public:
    static List<SceneObject*>& Roots();

    /// Runs whichever of the created, activated and deactivated hooks are owed.
    static void Settle(Component& component);
    /// Brings a branch into line after its active flag or its parent changed.
    static void Settle(SceneObject& branch);

    static void RunFirstFrames();
    static void Run(EHook hook);
    static void MarkUnused(Component& component, EHook hook);
    static void AnnouncePause(bool isPaused);
    static void AnnounceQuit();

    static void Destroy(SceneObject& object);
    static void FreeDestroyed();

    static void RequestReload();
    static bool TakeReloadRequest();
    static void BuildThenWake(const std::function<void()>& build);
    /// Destroys every root that is not kept.
    static void UnloadScene();
    static void FreeEverything();

private:
    using Components = std::vector<Handle<Component>>;

    static void UpdateShown(SceneObject& object, Components& changed);
    static void Wake(Component& component);
    static void Sleep(Component& component);
    static Components AllComponents();
    static void SettleEach(const Components& components);
};

} // namespace ff
