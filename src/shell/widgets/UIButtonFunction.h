// Lets a button hide an object.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class UIButtonFunction : public Component {
public:
    void HideObject() { m_HideObject->SetActive(false); }

    Handle<SceneObject> m_HideObject;
};

} // namespace ff
