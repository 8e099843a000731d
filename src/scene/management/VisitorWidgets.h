// The pieces that the lender's and the trader's screens share. They are laid out around the dialog box.
#pragma once

#include "core/enums/ShopEnums.h"
#include "scene/kit/Kit.h"

namespace ff {
class VisitorScreen;
}

namespace ff::scene {

/// Gives the screen its group, which is returned, and the dialog box in it.
SceneObject& AddVisitorTalk(VisitorScreen& screen, ESpecialNPCType visitor, std::string_view portrait, Text speaker);
/// A prompt's frame over the speaker's head. Taps go through it to the dialog.
Panel AddDealPanel(SceneObject& parent, std::string name, Text title, Vec2 bodySize);
/// A small plate beside the speaker.
SceneObject& AddSideNote(SceneObject& parent, std::string name);
/// An amount on a capsule.
Label& AddCountTag(SceneObject& parent, const Place& place, Color color);

struct Answers {
    TextButton decline;
    TextButton accept;
};
Answers AddAnswers(SceneObject& parent, Text decline, Text accept);

} // namespace ff::scene
