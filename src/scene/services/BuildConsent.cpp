/*
 * Builds the prompt that asks whether data may be used to choose adverts, and connects its buttons
 * to GDPR_Screen.
 */
#include "platform/data/Settings.h"
#include "platform/storage/Preferences.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/consent/GDPR_Screen.h"

namespace ff::scene {

using namespace theme;

void BuildConsent(Stage& stage) {
    auto& screen = stage.AddScreen<GDPR_Screen>(ELayer::System, "Consent");
    // Taller than a plain pitch by one button and a gap, the room that the policy button takes
    // above the answers.
    const Panel prompt = AddPrompt(screen.Object(), Tr("Your privacy"), kPitchSize + Vec2(0, kTouch + kGap));
    prompt.close.m_OnClick.Add(screen, &GDPR_Screen::CloseScreen);

    AddPitch(prompt.body, "icons/shield", kGo, Tr("May your data be used to choose adverts for you?"));
    AddButton(prompt.body, "Policy", Place::BottomBand(kAnswerHeight + kGap, kTouch), Tr("Privacy Policy"), kGo)
        .button.m_OnClick.Add(screen, &GDPR_Screen::onPLClick);
    AddAnswer(prompt.body, "No", EAnswer::Left, Tr("No"), kRefuse).m_OnClick.Add(screen, &GDPR_Screen::onNoClick);
    AddAnswer(prompt.body, "Yes", EAnswer::Right, Tr("Yes")).m_OnClick.Add(screen, &GDPR_Screen::onYesClick);

    // This game shows no adverts, so by default it has nothing to ask.
    screen.m_ScreenGrp = prompt.group;
    // Both conditions must hold: the setting asks for it and no answer is stored. Otherwise the
    // prompt is built but stays hidden.
    prompt.group.SetActive(Settings::GetFlag("consent.askAtFirstStart") &&
                           !Preferences::HasKey(GDPR_Screen::kAnsweredKey));
}

} // namespace ff::scene
