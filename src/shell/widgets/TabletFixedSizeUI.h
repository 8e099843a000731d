// Keeps a panel within size limits and centred sideways, whatever the screen's shape.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class TabletFixedSizeUI : public Component {
public:
    /// Runs by itself once the layout has settled. It leaves a square screen alone.
    void AdjustSize();

    Handle<SceneObject> m_RectTransform;
    Vec2 m_WidthMinMax{500, 1100};
    Vec2 m_HeightMinMax{500, 540};

private:
    void OnFirstFrame() override;
};

} // namespace ff
