/*
 * Yes and no end in the same function, which saves the consent, then the mark that an answer
 * exists, and hides the panel.
 */
#include "services/consent/GDPR_Screen.h"

#include "core/links/Links.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"

namespace ff {

void GDPR_Screen::Answer(bool consents) {
    Preferences::SetInt(kConsentKey, consents ? 1 : 0);
    Preferences::SetInt(kAnsweredKey, 1);
    CloseScreen();
}

void GDPR_Screen::onPLClick() {
    OpenPage("links.privacy");
}

void GDPR_Screen::CloseScreen() {
    m_ScreenGrp->SetActive(false);
}

} // namespace ff
