// The floor's signs give way to the interface: one that would be seen under the balances, a button or a passing line
// fades until it is clear again.
#pragma once

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace ff {
class CanvasGroup;
}

namespace ff::scene {

/// A rectangle of the interface that the floor's signs keep out of while it is seen.
class HudArea : public ListedComponent<HudArea> {
public:
    /// Shown, and not faded away by a group above it.
    bool IsSeen() const;

    /// On the screen, those seen in this drawing: found once for all the signs.
    static const std::vector<Rect>& SeenNow();

private:
    static inline std::uint64_t m_SeenIn = 0;
    static inline std::vector<Rect> m_Seen;
};

/// Fades its object, a sign on a world canvas, while any of it is under a seen `HudArea`.
class ClearOfHud : public Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    Handle<CanvasGroup> m_Fade;

private:
    void OnBeforeDraw() override;

    double m_LastDrawn = 0;
};

} // namespace ff::scene
