#include "platform/backend/Prices.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/newsletter/MailFields.h"
#include "services/newsletter/MailingListScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The field's component sits on the screen's object, where it hears of the loaded save while the form is hidden.
template <class Field>
Field& AddField(MailingListScreen& screen, std::string name, float top, Text caption, void (Field::*edit)()) {
    SceneObject& form = *screen.m_FieldGroup;
    AddLabel(form, name + "Caption", Place::TopBand(top, 44, 24), std::move(caption), kCaption.Left());
    SceneObject& box = AddCard(form, std::move(name), Place::TopBand(top + 46, kTouch, 12));
    AddIcon(box, "Pencil", Place::Right(22, 0, 64, 64), "icons/edit");

    auto& field = screen.Object().Add<Field>();
    field.m_MailScreen = screen;
    field.m_NameText = AddLabel(box, "Value", Place::Fill(26, 8, 100, 8), Tr("Tap to type"), kBody.Left());
    MakeTappable(box).m_OnClick.Add(field, edit);
    return field;
}

void BuildForm(MailingListScreen& screen, SceneObject& body) {
    SceneObject& form = *(screen.m_FieldGroup = body.AddChild("Form", Place::Fill()));
    AddIcon(form, "Reward", Place::TopLeft(16, 0, 150, 150), "icons/gems_pile");
    AddLabel(form, "Message", Place::TopRight(16, 0, 610, 150),
             Tr("Sign up and get XXX gems").With("XXX", Prices::Get().newsletterGems), kParagraph.Sized(44).Left());

    AddField(screen, "Address", 156, Tr("Email address"), &EmailKeyboardUpdate::OnEditEmailButtonPress);
    screen.m_PlayerNameText =
        AddField(screen, "Name", 328, Tr("Name"), &MailNameKeyboardUpdate::OnEditNameButtonPress).m_NameText;
    screen.m_ErrorText = AddLabel(form, "Error", Place::BottomBand(148, 56, 20), "", kBody.In(kRefuse.Darker(0.15f)));

    AddAnswer(form, "Guide", EAnswer::Left, Tr("How it works"), kGo)
        .m_OnClick.Add(screen, &MailingListScreen::HowToClaimGems);
    AddAnswer(form, "Confirm", EAnswer::Right, Tr("Sign up")).m_OnClick.Add(screen, &MailingListScreen::ConfirmButton);
}

void BuildThanks(MailingListScreen& screen, SceneObject& body) {
    SceneObject& thanks = *(screen.m_ConfirmScreenGroup = body.AddChild("Thanks", Place::Fill()));
    AddPitch(thanks, "icons/mail", kGem, Tr("Thank you! Your gems arrive the next time you start the game."));
    AddAnswer(thanks, "Guide", EAnswer::Left, Tr("How it works"), kGo)
        .m_OnClick.Add(screen, &MailingListScreen::CloseAndGoHowTo);
    AddAnswer(thanks, "Ok", EAnswer::Right, Tr("Great!")).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
}

} // namespace

void BuildNewsletter(Stage& stage) {
    auto& screen = stage.AddScreen<MailingListScreen>(ELayer::Prompts, "MailingList");
    SceneObject& body = AddPrompt(screen, Tr("Newsletter"), kPitchSize).body;
    BuildForm(screen, body);
    BuildThanks(screen, body);
}

} // namespace ff::scene
