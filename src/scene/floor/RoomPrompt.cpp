#include "scene/floor/RoomPrompt.h"

#include "scene/kit/Kit.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {

namespace {

/// The door, the line under it, and the fame the room brings in a pill, over the answer.
constexpr float kPromptHeight = 760;
const Place kDoor = Place::Top(0, 14, 360, 360);
const Place kText = Place::TopBand(380, 110);
const Place kFame = Place::Top(0, 495, 290, 90);

} // namespace

RoomPrompt AddRoomPrompt(SceneObject& parent) {
    const Panel panel = AddPrompt(parent, Tr("New room!"), {kPitchSize.x, kPromptHeight}, "NewRoom");
    panel.close.Object().SetActive(false);
    AddShowpiece(panel.body, kDoor, "icons/door", theme::kCoin);
    AddLabel(panel.body, "Text", kText, Tr("Your shop is ready to grow."), theme::kParagraph);
    AddPill(panel.body, "Fame", kFame, "icons/fame").label.SetText("+" + std::to_string(ShelfUnlockRoom::kOpeningFame));
    Button& confirm = AddAnswer(panel.body, "Open", EAnswer::Only, Tr("Open"));
    panel.group.SetActive(false);
    return {panel.group, confirm};
}

} // namespace ff::scene
