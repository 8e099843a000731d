#include "core/behaviours/Triggers.h"

#include "core/events/AppEvents.h"
#include "core/state/GameInstance.h"
#include "platform/Service.h"
#include "platform/device/LinkOpener.h"
#include "platform/input/Input.h"

namespace ff {

void GoToWebsite::GoToLink() {
    Service<LinkOpener>::Get().Open(m_WebLink);
}

void OpenLevel::OnFirstFrame() {
    if (m_AutoOpenAfterTime != kNever)
        After(m_AutoOpenAfterTime, Scene::Reload);
}

void OpenLevel::OpenLevelName() {
    if (std::exchange(m_IsOpeningLevel, true))
        return;
    GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(m_LevelName));
}

void CloseApp::OnFrame() {
    if (Input::KeyWentDown(EKey::Back))
        CEventManager::QueueEvent(CEventPlayer_PlayerQuiting());
}

} // namespace ff
