// The pedestals: their ghost cards in the shop, their sheet, and the viewer that browses all ghost cards.
#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/pedestals/GhostCardSelector.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "platform/animation/Animator.h"
#include "scene/Builders.h"
#include "scene/cards/CardDisplay.h"
#include "scene/cards/CardView.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = GhostCardDisplayScreen;
using Viewer = ViewGhostCardScreen;

/// The details: the pedestal over its caption and the bonus.
const Place kPedestalPicture = Place::Top(0, 30, 170, 170);
// Covers 210 to 260, between the picture, which ends at 200, and the bonus, which starts at 266.
const Place kBonusCaption = Place::TopBand(210, 50, 20);
const Place kBonus = Place::Fill(36, 266, 36, 36);
constexpr float kChooseWidth = 620;
constexpr float kRemoveWidth = 360;

/// A pill at the foot of the showcase that says where the card stands.
const Place kStatusPill = Place::Bottom(0, 18, 520, 76);
// Leaves 30 at each end of the pill and 11 above and below.
constexpr Vec2 kStatusText{460, 54};

/// The viewer: the showcase, with the card's number above it and arrows at its sides; under it a column of the
/// effect, the level beside the copies' bar, and the select button; and a note at the foot.
constexpr Vec2 kViewerSize{920, 1300};
constexpr float kShowcaseHeight = 900;
// Just inside the showcase's height of 900, and 185 wider than the card on each side.
constexpr float kShowcaseGlow = 890;
constexpr float kShowcaseCardWidth = 520;
const Place kCardNumber = Place::TopBand(16, 60);
constexpr float kArrowInset = 30;
constexpr Vec2 kArrowSize{124, 150};
constexpr float kFootTop = 920;
// The effect (120), the level row (80) and two of these gaps take 232 of the foot before the
// select button's own height.
constexpr float kFootSpacing = 16;
constexpr Vec2 kEffectSize{900, 120};
constexpr Vec2 kLevelRowSize{800, 80};
const Place kLevelNumber = Place::Left(0, 0, 190, 80);
// The level's number takes 190 of the row's 800 and the bar 590, which leaves 20 between them.
const Place kCopiesBar = Place::Right(0, 0, 590, 60);
constexpr float kSelectWidth = 480;
const Place kViewerNote = Place::BottomBand(10, 110, 30);

void AddSheetOf(Screen& screen) {
    const DisplaySheet sheet = AddDisplaySheet(screen);
    // Tapping the card does the same as the Choose button below.
    MakeTappable(sheet.card).m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddIcon(sheet.details, "Picture", kPedestalPicture, "shelves/pedestal");
    AddLabel(sheet.details, "Caption", kBonusCaption, Tr("Pedestal Bonus"), kCaption.Sized(36));
    screen.m_EffectText = AddLabel(sheet.details, "Effect", kBonus, "", kParagraph.Sized(50));

    AddButton(sheet.buttons, "Choose", Place::Size(kChooseWidth, kDisplayButtonHeight), Tr("Choose Card"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditCard);
    const TextButton remove =
        AddButton(sheet.buttons, "Remove", Place::Size(kRemoveWidth, kDisplayButtonHeight), Tr("Remove"), kRefuse);
    remove.button.m_OnClick.Add(screen, &Screen::OnPressRemove);
    // The muted look of Remove doubles as the screen's empty group, so switching that group also
    // switches how Remove looks.
    screen.m_EmptyGrp = remove.muted;
}

// Makes the pedestals in the shop open the sheet. The index given to each button, the focus
// targets, and the cards, sways and ring places that AddCardsOnDisplay appends all follow the
// order of m_Pedestals, so one index finds them all. There must be at least one pedestal, because
// the ring takes its facing from the first.
GhostCardSelector& AddSelector(Screen& screen, ShopFloor& floor) {
    // A share of the card's height: the card floats up and down by 5% of it to either side of its
    // place.
    constexpr float kHover = 0.05f;
    auto& selector = floor.Object().AddChild("PedestalSelector").Add<GhostCardSelector>();
    for (int index = 0; index < floor.m_Pedestals.Count(); ++index) {
        const CardPlace& pedestal = floor.m_Pedestals[index];
        pedestal.object->Add<Button>().m_OnClick.Add(selector, &GhostCardSelector::OnPressDisplay, index);
        selector.m_FocusTargetList.push_back(pedestal.focusTarget);
    }
    AddCardsOnDisplay(screen, selector, floor.m_Pedestals, kHover);
    return selector;
}

// Both pills use the same place at the foot of the showcase, so showing the two at once would lay
// one over the other. The returned object is the whole pill, for the viewer to switch.
SceneObject& AddStatusPill(SceneObject& showcase, std::string name, Text text, Color color) {
    SceneObject& tick = AddPanel(showcase, std::move(name), kStatusPill, color, kRound).Object();
    // AddAmount supplies the icon with a label beside it, and the caption goes in as that label's
    // text.
    AddAmount(tick, "Caption", Place::Size(kStatusText.x, kStatusText.y), "icons/check", kLight.Sized(36))
        .label.SetText(std::move(text));
    return tick;
}

/// The card on a dark ground, between the arrows.
void AddShowcase(Viewer& viewer, SceneObject& body) {
    Image& ground = AddPanel(body, "Showcase", Place::TopBand(0, kShowcaseHeight), kHeader.Darker(0.45f));
    ground.m_BottomColor = kHeader;
    SceneObject& showcase = ground.Object();
    viewer.m_RainbowBGGlow = AddCardGlow(showcase, "Glow", Place::Size(kShowcaseGlow, kShowcaseGlow), kGem);
    viewer.m_Card = AddCardFace(showcase, "Card", Place::Size(kShowcaseCardWidth, CardHeight(kShowcaseCardWidth)));
    // Reads m_Card, so it must follow the line that sets it.
    viewer.m_ViewCardAnim = AddPopIn(viewer.m_Card->Object());
    viewer.m_CardNumberText = AddLabel(showcase, "Number", kCardNumber, "", kLight);
    viewer.m_OnPedestalTick = AddStatusPill(showcase, "Elsewhere", Tr("On another pedestal"), kStorePoint);
    viewer.m_OnPedestalCurrentTick = AddStatusPill(showcase, "Here", Tr("On this pedestal"), kBuy);
    AddIconButton(showcase, "Previous", Place::Left(kArrowInset, 0, kArrowSize.x, kArrowSize.y), "icons/arrow_left")
        .button.m_OnClick.Add(viewer, &Viewer::OnPressPreviousDisplay);
    AddIconButton(showcase, "Next", Place::Right(kArrowInset, 0, kArrowSize.x, kArrowSize.y), "icons/arrow_right")
        .button.m_OnClick.Add(viewer, &Viewer::OnPressNextDisplay);
}

// Fills the viewer from the top down and hands it each part that changes with the card. The labels
// start empty.
void AddViewer(Viewer& viewer) {
    const Panel prompt = AddPrompt(viewer, Tr("Ghost Cards"), kViewerSize);
    AddShowcase(viewer, prompt.body);

    SceneObject& foot = AddColumnLayout(prompt.body, "Foot", Place::Fill(0, kFootTop, 0, 0), kFootSpacing);
    viewer.m_CardEffectText =
        AddLabel(foot, "Effect", Place::Size(kEffectSize.x, kEffectSize.y), "", kParagraph.Sized(46));
    // Two objects, one inside the other: the outer holds the place in the column, and the inner is
    // the group that the viewer switches. Hiding the inner leaves the outer's 80 units taken, so
    // the select button does not jump.
    SceneObject& level =
        foot.AddChild("LevelRow", Place::Size(kLevelRowSize.x, kLevelRowSize.y)).AddChild("Level", Place::Fill());
    viewer.m_CardLevelGrp = level;
    viewer.m_LevelText = AddLabel(level, "Number", kLevelNumber, "", kLight.Sized(54).In(kGem));
    const Bar copies = AddBar(level, "Copies", kCopiesBar, kGem);
    viewer.m_EXPFillImage = copies.fill;
    viewer.m_CardAmountText = copies.label;

    const TextButton select = AddButton(foot, "Select", Place::Size(kSelectWidth, kAnswerHeight), Tr("Select"));
    select.button.m_OnClick.Add(viewer, &Viewer::OnPressSelectCard);
    viewer.m_SelectButton = select.object;
    // The muted look of Select is what the viewer switches as its not-owned group.
    viewer.m_NotOwnedGrp = select.muted;
    SceneObject& note = AddLabel(prompt.body, "Note", kViewerNote,
                                 Tr("Ghost cards come in ghost packs. More copies raise a card's level."),
                                 kParagraph.Sized(34).In(kSoftInk))
                            .Object();
    // Checked every frame, so the note follows the button whoever switches it: it shows only while
    // Select is hidden. The animator sits on the foot, which stays active when the button does
    // not. The captures refer to the scene objects, not to the local TextButton.
    foot.Add<Animator>([&note, &button = select.object](const Animator&, float, float) {
        // Turns off the label alone and leaves its object active.
        note.Get<Label>()->SetEnabled(!button.IsActive());
    });
}

} // namespace

// Needs the ShopFloor, with its pedestals, on the stage beforehand. The sheet and the viewer are
// on different layers and each needs the other, so they are joined only once both exist.
void BuildPedestals(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Sheets, "Pedestal");
    AddSheetOf(screen);
    screen.m_GhostCardSelector = AddSelector(screen, Stage::Get<ShopFloor>());

    auto& viewer = stage.AddScreen<Viewer>(ELayer::Prompts, "GhostCards");
    AddViewer(viewer);
    viewer.m_GhostCardDisplayScreen = screen;
    screen.m_ViewGhostCardScreen = viewer;
}

} // namespace ff::scene
