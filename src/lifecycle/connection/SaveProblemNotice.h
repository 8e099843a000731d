// Tells the player, for as long as it lasts, that the game can't keep their progress, and why; or, while it can, that
// the backend's disk is too full for purchases, rewards and the cloud copy.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Text.h"

namespace ff {

class Label;

class SaveProblemNotice : public Component {
public:
    /// What the player is told, in plain words. Empty for None.
    static Text MessageOf(EFileProblem problem);
    static Text BackendShortOfRoomMessage();

    Handle<SceneObject> m_Banner;
    Handle<Label> m_Message;

private:
    void OnFrame() override;

    EFileProblem m_Shown = EFileProblem::None;
    bool m_IsShowingRoom = false;
};

} // namespace ff
