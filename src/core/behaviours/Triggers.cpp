/*
 * Turns a press, a key or a delay into a link, a scene reload or a queued event for others to act
 * on.
 */
#include "core/behaviours/Triggers.h"

#include "core/events/AppEvents.h"
#include "core/links/Links.h"
#include "core/state/GameInstance.h"
#include "platform/input/Input.h"

namespace ff {

void GoToWebsite::GoToLink() {
    OpenLink(m_WebLink);
}

void OpenLevel::OnFirstFrame() {
    if (m_AutoOpenAfterTime != kNever)
        After(m_AutoOpenAfterTime, Scene::Reload);
}

void OpenLevel::OpenLevelName() {
    // Tests and sets the flag in one step, so a second press queues nothing.
    if (std::exchange(m_IsOpeningLevel, true))
        return;
    // Stored before the event is queued, so its handler finds the new index.
    GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(m_LevelName));
}

void CloseApp::OnFrame() {
    if (Input::KeyWentDown(EKey::Back))
        CEventManager::QueueEvent(CEventPlayer_PlayerQuiting());
}

} // namespace ff
