#include "scene/floor/RoomPrompt.h"

#include "scene/kit/Kit.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {

RoomPrompt AddRoomPrompt(SceneObject& parent) {
    const Panel panel = AddPrompt(parent, Tr("New room!"), {kPitchSize.x, 760}, "NewRoom");
    panel.close.Object().SetActive(false);
    AddShowpiece(panel.body, Place::Top(0, 14, 360, 360), "icons/door", theme::kCoin);
    AddLabel(panel.body, "Text", Place::TopBand(380, 110), Tr("Your shop is ready to grow."), theme::kParagraph);
    AddPill(panel.body, "Fame", Place::Top(0, 495, 290, 90), "icons/fame")
        .label.SetText("+" + std::to_string(ShelfUnlockRoom::kOpeningFame));
    Button& confirm = AddAnswer(panel.body, "Open", EAnswer::Only, Tr("Open"));
    panel.group.SetActive(false);
    return {panel.group, confirm};
}

} // namespace ff::scene
