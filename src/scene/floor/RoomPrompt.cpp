#include "scene/floor/RoomPrompt.h"

#include "scene/kit/Kit.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {

RoomPrompt AddRoomPrompt(SceneObject& parent) {
    const Panel panel = AddPrompt(parent, Tr("New room!"), {780, 760}, "NewRoom");
    panel.close.Object().SetActive(false);
    AddIcon(panel.body, "Rays", Place::Top(0, -20, 420, 420), "fx/rays").m_Color = theme::kCoin;
    AddIcon(panel.body, "Door", Place::Top(0, 60, 260, 260), "icons/door");
    AddLabel(panel.body, "Text", Place::TopBand(380, 110), Tr("Your shop is ready to grow."), theme::kParagraph);
    AddPill(panel.body, "Fame", Place::Top(0, 495, 290, 90), "icons/fame")
        .label.SetText("+" + std::to_string(ShelfUnlockRoom::kOpeningFame));
    const TextButton confirm = AddButton(panel.body, "Open", Place::Bottom(0, 0, 440, 140), Tr("Open"));
    panel.group.SetActive(false);
    return {panel.group, confirm.button};
}

} // namespace ff::scene
