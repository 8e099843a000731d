#include "platform/data/Settings.h"
#include "platform/storage/Preferences.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/consent/GDPR_Screen.h"

namespace ff::scene {

using namespace theme;

void BuildConsent(Stage& stage) {
    auto& screen = stage.AddScreen<GDPR_Screen>(ELayer::System, "Consent");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Your privacy"), {820, 720});
    prompt.close.m_OnClick.Add(screen, &GDPR_Screen::CloseScreen);

    AddIcon(prompt.body, "Shield", Place::Top(0, 0, 190, 190), "icons/shield");
    AddLabel(prompt.body, "Question", Place::TopBand(200, 190, kMargin),
             Tr("May your data be used to choose adverts for you?"), kParagraph);
    AddButton(prompt.body, "Policy", Place::Bottom(0, 180, 520, kTouch), Tr("Privacy Policy"), kGo)
        .button.m_OnClick.Add(screen, &GDPR_Screen::onPLClick);
    AddButton(prompt.body, "No", Place::Bottom(-200, 0, 360, 140), Tr("No"), kRefuse)
        .button.m_OnClick.Add(screen, &GDPR_Screen::onNoClick);
    AddButton(prompt.body, "Yes", Place::Bottom(200, 0, 360, 140), Tr("Yes"))
        .button.m_OnClick.Add(screen, &GDPR_Screen::onYesClick);

    // This game shows no adverts, so by default it has nothing to ask.
    screen.m_ScreenGrp = prompt.group;
    prompt.group.SetActive(Settings::GetFlag("consent.askAtFirstStart") &&
                           !Preferences::HasKey(GDPR_Screen::kAnsweredKey));
}

} // namespace ff::scene
