// A prop that shows one of its variants, picked at random. It picks once: hidden and shown again, it shows none.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class ObjectRandomizer final : public Component {
public:
    /// Its children are the variants.
    Handle<SceneObject> m_ParentGrp;

private:
    void OnFirstFrame() override;
    void OnDeactivated() override { SetAllActive(m_ObjectList, false); }

    ObjectList m_ObjectList;
};

} // namespace ff
