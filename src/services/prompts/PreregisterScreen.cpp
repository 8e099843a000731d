/*
 * Saves the seen mark on pressing the link as well as on closing, so either is enough. Any device
 * kind other than iOS gets the Android page.
 */
#include "services/prompts/PreregisterScreen.h"

#include "core/links/Links.h"
#include "core/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/storage/Preferences.h"

namespace ff {

void PreregisterScreen::OnPressOpenLink() {
    Preferences::SetInt(kSeenKey, 1);
    OpenPage(Application::m_DeviceKind == EDeviceKind::Ios ? "links.nextGameIos" : "links.nextGameAndroid");
}

void PreregisterScreen::OnCloseScreen() {
    Preferences::SetInt(kSeenKey, 1);
    ModalScreen::OnCloseScreen();
}

void PreregisterScreen::PlayCloseSound() {
    SoundManager::GenericConfirm();
}

} // namespace ff
