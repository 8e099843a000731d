// Tells the player when a link could not be opened, so that a press is never met with nothing.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

struct CEventPlayer_LinkNotOpened;

class LinkNotice final : public Component {
public:
    /// Pops up each time it is shown, and hides again by itself.
    Handle<SceneObject> m_Notice;

private:
    void OnActivated() override;
    void OnLinkNotOpened(const CEventPlayer_LinkNotOpened& event);
};

} // namespace ff
