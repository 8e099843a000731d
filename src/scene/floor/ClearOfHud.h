// The floor's signs give way to the interface: one that would be seen under the balances, a button or a passing line
// fades until it is clear again.
#pragma once

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ff {
class CanvasGroup;
}

namespace ff::scene {

/// The interface's areas seen in one drawing, on the screen, filed by the bands of the display's height that they
/// reach, so that a sign meets only those of its own bands.
class SeenHudAreas {
public:
    static constexpr int kBands = 16;

    void Clear(float displayHeight);
    void Add(const Rect& area);
    bool Meets(const Rect& sign) const;

private:
    /// Those above and below the display are filed with its top and bottom bands.
    int BandOf(float y) const;

    float m_BandHeight = 1;
    std::vector<Rect> m_All;
    std::array<std::vector<int>, kBands> m_InBand;
};

/// A rectangle of the interface that the floor's signs keep out of while it is seen.
class HudArea : public ListedComponent<HudArea> {
public:
    /// Shown, and not faded away by a group above it.
    bool IsSeen() const;

    using Seen = SeenHudAreas;

    /// Those seen in this drawing: found once for all the signs.
    static const Seen& SeenNow();
    /// The main camera as it stands in this drawing, if there is one.
    static const std::optional<CameraLens>& LensNow();

private:
    static void FindForThisDrawing();

    static inline std::uint64_t m_SeenIn = 0;
    static inline Seen m_Seen;
    static inline std::optional<CameraLens> m_Lens;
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
