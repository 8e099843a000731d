// Behaviours behind a button or a key: opening a link, reloading the scene, asking to quit.
#pragma once

#include "core/enums/AppEnums.h"
#include "platform/scene/Component.h"

#include <string>

namespace ff {

class GoToWebsite : public Component {
public:
    void GoToLink();

    std::string m_WebLink;
};

class OpenLevel : public Component {
public:
    static constexpr float kNever = -1;

    /// Asks the game manager for the scene, once.
    void OpenLevelName();

    ELevelName m_LevelName = ELevelName::Start;
    int m_CurrentScreenIndex = 0;
    /// Seconds after which the scene is loaded by itself, without a save.
    float m_AutoOpenAfterTime = kNever;

private:
    void OnFirstFrame() override;

    bool m_IsOpeningLevel = false;
};

/// Turns the back key into a request to quit.
class CloseApp : public Component {
    void OnFrame() override;
};

} // namespace ff
