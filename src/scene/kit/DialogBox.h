// A character who talks at the foot of the display.
//
//     screen.m_Conversation = AddDialogBox(group, "portraits/lender", Tr("Wholesaler")).conversation;
#pragma once

#include "scene/kit/Widgets.h"
#include "shopfloor/dialog/Conversation.h"

namespace ff::scene {

struct DialogBox {
    Conversation& conversation;
    /// What the conversation shows and hides. It starts hidden, and while shown takes every tap on what lies beneath.
    SceneObject& group;
    /// A centred row under the speech, for answer buttons about 400 by 130 units. Empty, it shows nothing.
    SceneObject& answers;
};

/// The box and the speaker take the lowest 1000 units or so; the speaker stands at the left. The tap target is
/// "Dialog/Box/Next". `dim` is laid over what lies beneath.
DialogBox AddDialogBox(SceneObject& parent, std::string_view portrait, Text speaker,
                       Color dim = theme::kInk.WithAlpha(0.35f));

} // namespace ff::scene
