// A named node of the scene: a transform, perhaps an interface rectangle, components and children.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/List.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Place.h"

namespace ff {

class SceneObject final : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    /// The names from the root, joined by "/".
    std::string Path() const;
    std::string m_Tag;

    // ---- Hierarchy

    SceneObject& AddChild(std::string name);
    SceneObject& AddChild(std::string name, const Place& place);
    SceneObject* Parent() const { return m_Parent; }
    SceneObject& Root();
    /// In drawing order. Copy the list before moving or adding children in a loop over it.
    const List<SceneObject*>& Children() const { return m_Children; }
    /// A descendant by its relative path, or none.
    SceneObject* Find(std::string_view path) const;
    bool IsInside(const SceneObject& ancestor) const;

    /// Makes this the parent's last child, or a root, with its local placement unchanged.
    void SetParent(SceneObject* parent);
    /// The same, with its world position and rotation unchanged.
    void SetParentKeepingWorld(SceneObject* parent);
    void SetSiblingIndex(int index);

    // ---- Life

    /// Hooks run inside this call.
    void SetActive(bool isActive);
    bool IsActive() const { return m_IsActive; }
    /// Active, along with all its ancestors.
    bool IsShown() const { return m_IsShown; }
    /// Hides the object now, and frees it with its children at the end of the frame.
    void Destroy();
    /// Makes the object a root that outlives scene reloads.
    void KeepAcrossScenes();
    /// Changes, never to an earlier value, whenever the object is shown or hidden, gains a component, or gains, loses
    /// or reorders children. While none of a branch's shown objects has a new version, the same objects are shown in
    /// it, in the same order and with the same components.
    std::uint64_t Version() const { return m_Version; }

    // ---- Components

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...))));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// The components on this object and below it, hidden ones included, in scene order.
    template <class T>
    List<Handle<T>> GetAllBelow() {
        List<Handle<T>> matches;
        VisitComponents([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                matches.push_back(match);
        });
        return matches;
    }
    void VisitComponents(const std::function<void(Component&)>& visit);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Calls `OnMessage` of every component of a shown object.
    void SendMessage(std::string_view name);

    // ---- Transform. World values are right whenever they are read; on a screen canvas they are pixels.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(ToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 target, Vec3 up = kUp);
    const Mat4& ToWorld() const;

    // ---- Interface rectangle. An object has none, and no size, until it is given a place.

    const Place& GetPlace() const { return m_Place; }
    void SetPlace(const Place& place);
    Vec2 AnchoredPosition() const { return m_Place.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The upper right corner's offset from its anchor. Setting it leaves the opposite corner where it is.
    Vec2 UpperRightOffset() const;
    void SetUpperRightOffset(Vec2 offset);
    /// The rectangle about the pivot, in the object's own units.
    Rect LocalRect() const;
    /// The rectangle's bounds in the world's x and y.
    Rect WorldRect() const;

private:
    friend class Scene;
    friend class Lifecycle;

    explicit SceneObject(std::string name);
    static SceneObject* FindAmong(const List<SceneObject*>& objects, std::string_view path);
    Component& Attach(std::unique_ptr<Component> component);
    List<SceneObject*>& Siblings() const;
    Vec2 AnchorPoint() const;
    void MarkMoved();
    /// Gives the object a new `Version`.
    void Changed();

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    List<SceneObject*> m_Children; // Owned.
    std::vector<std::unique_ptr<Component>> m_Components;

    Place m_Place; // Its `position` is the x and y of every object, with or without a rectangle.
    float m_Depth = 0;
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1, 1, 1};
    mutable Mat4 m_ToWorld{1};
    mutable Vec2 m_Size{};
    mutable bool m_IsStale = true;
    std::uint64_t m_Version;

    bool m_HasRect = false;
    bool m_IsActive = true;
    bool m_IsShown = true;
    bool m_IsKept = false;
    bool m_IsDestroyed = false;
};

using ObjectList = List<Handle<SceneObject>>;

/// Shows or hides every object of a list that still exists.
void SetAllActive(const ObjectList& objects, bool isActive);

/// A pool's first free entry: pooled objects are free while they are hidden. None if all are in use.
template <class T>
T* FirstHidden(const List<Handle<T>>& pool) {
    for (const auto& entry : pool) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (!entry->IsActive())
                return entry;
        } else if (!entry->Object().IsActive()) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace ff
