/*
 * Builds the newsletter prompt, whose one body holds two groups that each fill it: the sign-up
 * form and the thanks. BuildNewsletter makes the screen and its prompt, then BuildForm and
 * BuildThanks fill the body and give the screen a handle to their group. Neither group is hidden
 * here. The two field components sit on the screen's object and point back to it through
 * m_MailScreen, while taps on their cards and on the answers are bound to member functions through
 * m_OnClick.
 */
#include "platform/backend/Prices.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/newsletter/MailFields.h"
#include "services/newsletter/MailingListScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The form: the reward beside the message, the two fields under it, and a line for a refusal over the answers.
const Place kReward = Place::TopLeft(16, 0, 150, 150);
const Place kMessage = Place::TopRight(16, 0, 610, 150);
constexpr float kAddressTop = 156;
// The address card starts at 156 + 46 = 202, so 328 leaves 126 for its kTouch height and the gap
// above this caption.
constexpr float kNameTop = 328;
const Place kError = Place::BottomBand(148, 56, 20);
/// A field: its caption over a card with the value and a pencil at its right.
constexpr float kFieldCaptionHeight = 44;
constexpr float kFieldCaptionInset = 24;
constexpr float kFieldBelowCaption = 46;
constexpr float kFieldInset = 12;
const Place kFieldPencil = Place::Right(22, 0, 64, 64);
const Place kFieldValue = Place::Fill(26, 8, 100, 8);

/// The field's component sits on the screen's object, where it hears of the loaded save while the form is hidden.
template <class Field>
Field& AddField(MailingListScreen& screen, std::string name, float top, Text caption, void (Field::*edit)()) {
    SceneObject& form = *screen.m_FieldGroup;
    AddLabel(form, name + "Caption", Place::TopBand(top, kFieldCaptionHeight, kFieldCaptionInset), std::move(caption),
             kCaption.Left());
    SceneObject& box = AddCard(form, std::move(name), Place::TopBand(top + kFieldBelowCaption, kTouch, kFieldInset));
    AddIcon(box, "Pencil", kFieldPencil, "icons/edit");

    // The type comes from `edit`, so the handler that the caller passes decides which component is
    // made.
    auto& field = screen.Object().Add<Field>();
    field.m_MailScreen = screen;
    field.m_NameText = AddLabel(box, "Value", kFieldValue, Tr("Tap to type"), kBody.Left());
    // The whole card takes the tap, not just the pencil.
    MakeTappable(box).m_OnClick.Add(field, edit);
    return field;
}

void BuildForm(MailingListScreen& screen, SceneObject& body) {
    // The handle must be set before the first AddField, which reads the group back from the
    // screen.
    SceneObject& form = *(screen.m_FieldGroup = body.AddChild("Form", Place::Fill()));
    AddIcon(form, "Reward", kReward, "icons/gems_pile");
    AddLabel(form, "Message", kMessage, Tr("Sign up and get XXX gems").With("XXX", Prices::Get().newsletterGems),
             kParagraph.Sized(44).Left());

    AddField(screen, "Address", kAddressTop, Tr("Email address"), &EmailKeyboardUpdate::OnEditEmailButtonPress);
    // The screen shares the name's label, so it is taken from the returned field. The address
    // field's result is dropped, and its label stays in that field's own m_NameText.
    screen.m_PlayerNameText =
        AddField(screen, "Name", kNameTop, Tr("Name"), &MailNameKeyboardUpdate::OnEditNameButtonPress).m_NameText;
    screen.m_ErrorText = AddLabel(form, "Error", kError, "", kBody.In(kRefuse.Darker(0.15f)));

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
