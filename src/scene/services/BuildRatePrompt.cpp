/*
 * Builds the prompt that asks for a rating, as four groups that each fill the same body: a
 * question, two requests and an apology. The question's answers call GoToNoGroup and GoToYesGroup,
 * and in the other groups the left answer closes the screen while the right one acts. None of the
 * groups is hidden here; the screen gets a handle to each.
 */
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/prompts/RateScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

SceneObject& AddQuestion(RateScreen& screen, SceneObject& body) {
    SceneObject& group = body.AddChild("Question", Place::Fill());
    AddPitch(group, "icons/heart", kFame, Tr("Your shop is growing! Are you enjoying the game?"));
    AddAnswer(group, "No", EAnswer::Left, Tr("Not really"), kGo).m_OnClick.Add(screen, &RateScreen::GoToNoGroup);
    AddAnswer(group, "Yes", EAnswer::Right, Tr("Yes!")).m_OnClick.Add(screen, &RateScreen::GoToYesGroup);
    return group;
}

// Called twice, so the group's name is a parameter to tell the two apart. Both copies share the
// picture, the answers and their handlers.
SceneObject& AddRequest(RateScreen& screen, SceneObject& body, std::string name, Text text) {
    SceneObject& group = body.AddChild(std::move(name), Place::Fill());
    AddPitch(group, "promo/stars", kCoin, std::move(text));
    AddAnswer(group, "Decline", EAnswer::Left, Tr("No thanks"), kGo).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    AddAnswer(group, "Rate", EAnswer::Right, Tr("Rate")).m_OnClick.Add(screen, &RateScreen::OnPressRate);
    return group;
}

SceneObject& AddApology(RateScreen& screen, SceneObject& body) {
    SceneObject& group = body.AddChild("Unhappy", Place::Fill());
    AddPitch(group, "icons/mail", kGo, Tr("Sorry to hear that. Will you tell us what to improve?"));
    AddAnswer(group, "Decline", EAnswer::Left, Tr("No thanks"), kGo).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    AddAnswer(group, "Write", EAnswer::Right, Tr("Write to us")).m_OnClick.Add(screen, &RateScreen::OnPressFeedback);
    return group;
}

} // namespace

void BuildRatePrompt(Stage& stage) {
    auto& screen = stage.AddScreen<RateScreen>(ELayer::Prompts, "RateGame");
    SceneObject& body = AddPrompt(screen, Tr("Your opinion"), kPitchSize).body;
    // Kept const and passed by value, so the first request moves from its own copy and the second
    // still gets the full text.
    const Text request = Tr("Would you rate the game? We will thank you with gems.");
    screen.m_QuestionGrp = AddQuestion(screen, body);
    screen.m_YesGrp = AddRequest(screen, body, "Happy", request);
    screen.m_RateGrp = AddRequest(screen, body, "Direct", request);
    screen.m_NoGrp = AddApology(screen, body);
}

} // namespace ff::scene
