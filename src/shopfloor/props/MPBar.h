// A row of pips, of which those that an action would cost can be lit.
#pragma once

#include "platform/List.h"
#include "platform/scene/Component.h"

namespace ff {

class Image;

class MPBar final : public Component {
public:
    void UpdateMP(int mp);
    /// Lights the top `mpCost` of `mp` pips, or none if there aren't that many.
    void HighlightMP(int mp, int mpCost);

    List<Handle<Image>> m_MPList;
    /// In the same order as the pips.
    List<Handle<Image>> m_HighlightMPList;
};

} // namespace ff
