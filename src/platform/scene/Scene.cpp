/*
 * Creates, finds and copies objects on top of the root list that Lifecycle holds, and passes
 * reload requests on to it.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Lifecycle.h"

namespace ff {

namespace {

// Depth first: an object's own components come before those of its children, and one object's
// whole branch before its next sibling.
Component* FindBelow(const List<SceneObject*>& objects, bool (*matches)(Component&)) {
    for (const SceneObject* object : objects) {
        for (const auto& component : object->Components())
            if (matches(*component))
                return component.get();
        if (Component* found = FindBelow(object->Children(), matches))
            return found;
    }
    return nullptr;
}

} // namespace

SceneObject& Scene::Create(std::string name) {
    return *Lifecycle::Roots().emplace_back(new SceneObject(std::move(name)));
}

const List<SceneObject*>& Scene::Roots() {
    return Lifecycle::Roots();
}

SceneObject* Scene::FindObject(std::string_view path) {
    return SceneObject::FindAmong(Roots(), path);
}

Component* Scene::FindFirst(bool (*matches)(Component&)) {
    return FindBelow(Roots(), matches);
}

void Scene::Reload() {
    Lifecycle::RequestReload();
}

SceneObject& ObjectTemplate::Copy(SceneObject* parent) const {
    SceneObject& copy = parent ? parent->AddChild(name) : Scene::Create(name);
    // Hidden while build runs, so that nothing it adds is shown yet; SetActive(true) then settles
    // the finished object.
    copy.SetActive(false);
    build(copy);
    copy.SetActive(true);
    return copy;
}

} // namespace ff
