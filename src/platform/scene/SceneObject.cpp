/*
 * Keeps the tree of scene objects: parent links, ordered child lists, components, and the lookups
 * that walk them. A parent owns its children, while an object without a parent sits in Lifecycle's
 * root list; Siblings hides that difference from the code that moves objects. SetParent, SetActive
 * and Attach end in Lifecycle::Settle, after the tree itself is up to date.
 */
#include "platform/scene/SceneObject.h"

#include "platform/Fault.h"
#include "platform/scene/Lifecycle.h"

namespace ff {
namespace {

// One counter for all objects, so no two of them ever have the same version.
std::uint64_t g_LastVersion = 0;

} // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)), m_Version(++g_LastVersion) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : m_Children)
        delete child;
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name)));
    child.m_Parent = this;
    // A new child is active itself, so it is shown exactly when its parent is.
    child.m_IsShown = m_IsShown;
    Changed();
    return child;
}

SceneObject& SceneObject::AddChild(std::string name, const Place& place) {
    SceneObject& child = AddChild(std::move(name));
    child.SetPlace(place);
    return child;
}

SceneObject& SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindAmong(m_Children, path);
}

SceneObject* SceneObject::FindAmong(const List<SceneObject*>& objects, std::string_view path) {
    // For Door/Lock the slash is at 4: Door is matched here, and Lock among its children. Only the
    // first Door is entered, so a Lock under a second one is not found.
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects)
        if (object->m_Name == path.substr(0, slash) && !object->m_IsDestroyed)
            return slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

List<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Lifecycle::Roots();
}

void SceneObject::SetParent(SceneObject* parent) {
    // IsInside counts the object itself too, so this also stops it from becoming its own parent.
    if (parent && parent->IsInside(*this))
        RaiseFault(Path() + " can't be put inside itself");
    // Siblings depends on m_Parent: here it gives the list to leave, and after the assignment
    // below the list to join.
    std::erase(Siblings(), this);
    if (m_Parent)
        m_Parent->Changed();
    m_Parent = parent;
    Siblings().push_back(this);
    if (m_Parent)
        m_Parent->Changed();
    Changed();
    MarkMoved();
    Lifecycle::Settle(*this);
}

void SceneObject::SetParentKeepingWorld(SceneObject* parent) {
    // Both must be read before the move, while they still follow from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::SetSiblingIndex(int index) {
    List<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already off the list, so Count() is the last valid place: among three
    // siblings, index 5 becomes 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, siblings.Count()), this);
    if (m_Parent)
        m_Parent->Changed();
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(m_IsActive, isActive) != isActive)
        Lifecycle::Settle(*this);
}

void SceneObject::Destroy() {
    Lifecycle::Destroy(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (m_Parent)
        SetParentKeepingWorld(nullptr);
    m_IsKept = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Object = this;
    Changed();
    Lifecycle::Settle(attached);
    return attached;
}

void SceneObject::Changed() {
    m_Version = ++g_LastVersion;
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) {
    for (const auto& component : m_Components)
        visit(*component);
    for (SceneObject* child : m_Children)
        if (!child->m_IsDestroyed)
            child->VisitComponents(visit);
}

void SceneObject::SendMessage(std::string_view name) {
    // By index and with m_IsShown checked each time, as a handler may add components or hide the
    // object, which ends the loop.
    for (std::size_t i = 0; i < m_Components.size() && m_IsShown; ++i)
        m_Components[i]->OnMessage(name);
}

void SetAllActive(const ObjectList& objects, bool isActive) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(isActive);
}

} // namespace ff
