// The naming screen lies low on the display, so that the sign over the door is seen taking the name.
#include "lifecycle/naming/PlayerRenameUI.h"
#include "lifecycle/naming/StartPlayerNameScreen.h"
#include "scene/Builders.h"
#include "scene/floor/ShopFloor.h"
#include "scene/kit/Kit.h"
#include "shell/camera/GameCameraMovement.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The card: the field for the name, with a pencil at its right, and a line under it for a refusal or the wait.
constexpr Vec2 kCard{920, 350};
constexpr float kFieldHeight = 140;
// The pencil takes 26 + 92 = 118 from the right, so 140 leaves 22 between it and the name.
const Place kFieldText = Place::Fill(36, 12, 140, 12);
const Place kFieldPencil = Place::Right(26, 0, 92, 92);
// Starts 8 under the field and ends at 148 + 64 = 212. In a card 350 high the answer begins at 350
// - 134 = 216, so a taller line would run into it.
const Place kUnderField = Place::TopBand(148, 64);
/// The question: the name on a plate, over the answers.
constexpr Vec2 kQuestion{820, 350};
// Ends at 10 + 170 = 180, which leaves 36 over the answers.
const Place kPlate = Place::TopBand(10, 170, 10);
constexpr float kPlateInset = 24;

// The component sits on the field's own panel, and the whole panel takes the tap. The caller still
// has to set m_StartNameScreen.
PlayerRenameUI& AddNameField(SceneObject& body) {
    Image& ground = AddPanel(body, "Field", Place::TopBand(0, kFieldHeight), kWhite);
    ground.m_OutlineColor = kGo;
    SceneObject& object = ground.Object();
    auto& field = object.Add<PlayerRenameUI>();
    MakeTappable(object).m_OnClick.Add(field, &PlayerRenameUI::OnEditNameButtonPress);
    field.m_NameText = AddLabel(object, "Name", kFieldText, "", kBody.Sized(54).Left());
    AddIcon(object, "Edit", kFieldPencil, "icons/edit");

    field.m_ErrorText = AddLabel(body, "Error", kUnderField, "", kBody.Sized(34).In(kRefuse.Darker(0.15f)));
    // This turns off the label and not its object. The wait below uses the same strip, in a box of
    // its own.
    field.m_ErrorText->SetEnabled(false);
    SceneObject& updating = AddBox(body, "Updating", kUnderField, kSheet).Object();
    AddPulse(AddLabel(updating, "Label", Place::Fill(), Tr("Saving..."), kCaption).Object(), 0.04f);
    field.m_UpdatingText = updating;
    return field;
}

// The close button and "No" share one handler, so both ways out refuse the name alike.
void AddConfirmation(StartPlayerNameScreen& screen, SceneObject& parent) {
    const Panel prompt = AddPrompt(parent, Tr("Use this name?"), kQuestion, "Question");
    SceneObject& plate = AddPanel(prompt.body, "Plate", kPlate, kHeader).Object();
    screen.m_ConfirmName = AddLabel(plate, "Name", Place::Fill(kPlateInset), "", kTitle.Sized(68).In(kCoin));
    prompt.close.m_OnClick.Add(screen, &StartPlayerNameScreen::OnPressConfirmScreenNo);
    AddAnswer(prompt.body, "No", EAnswer::Left, Tr("No"), kGo)
        .m_OnClick.Add(screen, &StartPlayerNameScreen::OnPressConfirmScreenNo);
    AddAnswer(prompt.body, "Yes", EAnswer::Right, Tr("Yes"))
        .m_OnClick.Add(screen, &StartPlayerNameScreen::OnPressConfirmScreenYes);
    screen.m_ConfirmGroup = prompt.group;
}

} // namespace

void BuildNaming(Stage& stage) {
    auto& screen = stage.AddScreen<StartPlayerNameScreen>(ELayer::Prompts, "Naming");
    const Panel card = AddPrompt(screen.Object(), Tr("Name your shop"), kCard);
    // The backdrop turns clear and not inactive: the shop shows through, while taps beside the
    // card are still caught. It is found by the name that AddPrompt gives it, and the result is
    // dereferenced at once, so the two names must agree.
    card.group.Find("Backdrop")->Get<Image>()->m_Color = kClear;
    // Moves the frame to just above the bottom bar and keeps the size that AddPrompt gave it.
    card.frame.SetPlace(Place::Bottom(0, kBottomBarHeight + kGap, card.frame.Size().x, card.frame.Size().y));
    card.close.Object().SetActive(false);
    card.group.SetActive(false);
    screen.m_ScreenGroup = card.group;

    screen.m_RenameUI = AddNameField(card.body);
    // The field and the screen point at each other, so this link can be made only after both
    // exist.
    screen.m_RenameUI->m_StartNameScreen = screen;
    AddAnswer(card.body, "Confirm", EAnswer::Only, Tr("Done"))
        .m_OnClick.Add(screen, &StartPlayerNameScreen::OnPressConfirmName);
    // The question goes into the card's group and not its body, so it isn't bound to the low
    // frame, yet it is hidden along with the group.
    AddConfirmation(screen, card.group);

    // Looked up at once and not through AfterBuild, so the shop floor must be built before the
    // naming screen.
    const ShopFloor& floor = Stage::Get<ShopFloor>();
    screen.m_Camera = floor.m_View.m_Movement;
    screen.m_ShopNameText = floor.m_NameSign;
}

} // namespace ff::scene
