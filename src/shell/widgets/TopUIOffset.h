// Moves its object's top edge down, clear of a notch, while the player has that setting on.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class TopUIOffset : public Component {
public:
    float m_Offset = 90;

private:
    void OnFrame() override;

    bool m_IsOffset = false;
};

} // namespace ff
