// One thing that the guide can point at, and what she says meanwhile.
#pragma once

#include "platform/Handle.h"
#include "platform/text/Text.h"

#include <functional>
#include <optional>

namespace ff {

class SceneObject;

enum class ECueKind {
    /// The target is to be tapped, and nothing else can be.
    Tap,
    /// The same without the dimming, so that the shop can be watched.
    TapInDaylight,
    /// The same on a screen that has no wrong way out: nothing is dimmed or blocked.
    Suggest,
    /// The target, if any, is only lit up while the player waits.
    Watch,
    /// The same until the player taps the guide's own button.
    Read,
};

struct TutorialCue {
    ECueKind kind = ECueKind::Tap;
    /// A button, or a part of one. The cue is passed over while it is hidden, or can't be tapped when it should be.
    Handle<SceneObject> target{};
    /// Without it the guide steps aside.
    std::optional<Text> speech{};
    /// What is left undimmed, where that is more than the target.
    Handle<SceneObject> lit{};
    /// A further condition.
    std::function<bool()> applies{};
    /// False where the screen has a hand of its own.
    bool showsHand = true;
    /// What she speaks of besides, such as the furniture that a sheet is about: she stands clear of it too.
    Handle<SceneObject> inSight{};

    bool WantsTargetTapped() const { return kind != ECueKind::Watch && kind != ECueKind::Read; }
};

} // namespace ff
