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

void AddSheetOf(Screen& screen) {
    const DisplaySheet sheet = AddDisplaySheet(screen);
    MakeTappable(sheet.card).m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddIcon(sheet.details, "Picture", Place::Top(0, 30, 170, 170), "shelves/pedestal");
    AddLabel(sheet.details, "Caption", Place::TopBand(210, 50, 20), Tr("Pedestal Bonus"), kCaption.Sized(36));
    screen.m_EffectText = AddLabel(sheet.details, "Effect", Place::Fill(36, 266, 36, 36), "", kParagraph.Sized(50));

    AddButton(sheet.buttons, "Choose", Place::Size(620, 126), Tr("Choose Card"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditCard);
    const TextButton remove = AddButton(sheet.buttons, "Remove", Place::Size(360, 126), Tr("Remove"), kRefuse);
    remove.button.m_OnClick.Add(screen, &Screen::OnPressRemove);
    screen.m_EmptyGrp = remove.muted;
}

GhostCardSelector& AddSelector(Screen& screen, ShopFloor& floor) {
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

SceneObject& AddStatusPill(SceneObject& showcase, std::string name, Text text, Color color) {
    SceneObject& tick = AddPanel(showcase, std::move(name), Place::Bottom(0, 18, 520, 76), color, kRound).Object();
    AddAmount(tick, "Caption", Place::Size(460, 54), "icons/check", kLight.Sized(36)).label.SetText(std::move(text));
    return tick;
}

/// The card on a dark ground, between the arrows.
void AddShowcase(Viewer& viewer, SceneObject& body) {
    constexpr float kCardWidth = 520;
    Image& ground = AddPanel(body, "Showcase", Place::TopBand(0, 900), kHeader.Darker(0.45f));
    ground.m_BottomColor = kHeader;
    SceneObject& showcase = ground.Object();
    viewer.m_RainbowBGGlow = AddCardGlow(showcase, "Glow", Place::Size(890, 890), kGem);
    viewer.m_Card = AddCardFace(showcase, "Card", Place::Size(kCardWidth, CardHeight(kCardWidth)));
    viewer.m_ViewCardAnim = AddPopIn(viewer.m_Card->Object());
    viewer.m_CardNumberText = AddLabel(showcase, "Number", Place::TopBand(16, 60), "", kLight);
    viewer.m_OnPedestalTick = AddStatusPill(showcase, "Elsewhere", Tr("On another pedestal"), kStorePoint);
    viewer.m_OnPedestalCurrentTick = AddStatusPill(showcase, "Here", Tr("On this pedestal"), kBuy);
    AddIconButton(showcase, "Previous", Place::Left(30, 0, 124, 150), "icons/arrow_left")
        .button.m_OnClick.Add(viewer, &Viewer::OnPressPreviousDisplay);
    AddIconButton(showcase, "Next", Place::Right(30, 0, 124, 150), "icons/arrow_right")
        .button.m_OnClick.Add(viewer, &Viewer::OnPressNextDisplay);
}

void AddViewer(Viewer& viewer) {
    const Panel prompt = AddPrompt(viewer, Tr("Ghost Cards"), {920, 1300});
    AddShowcase(viewer, prompt.body);

    SceneObject& foot = AddColumnLayout(prompt.body, "Foot", Place::Fill(0, 920, 0, 0), 16);
    viewer.m_CardEffectText = AddLabel(foot, "Effect", Place::Size(900, 120), "", kParagraph.Sized(46));
    SceneObject& level = foot.AddChild("LevelRow", Place::Size(800, 80)).AddChild("Level", Place::Fill());
    viewer.m_CardLevelGrp = level;
    viewer.m_LevelText = AddLabel(level, "Number", Place::Left(0, 0, 190, 80), "", kLight.Sized(54).In(kGem));
    const Bar copies = AddBar(level, "Copies", Place::Right(0, 0, 590, 60), kGem);
    viewer.m_EXPFillImage = copies.fill;
    viewer.m_CardAmountText = copies.label;

    const TextButton select = AddButton(foot, "Select", Place::Size(480, kAnswerHeight), Tr("Select"));
    select.button.m_OnClick.Add(viewer, &Viewer::OnPressSelectCard);
    viewer.m_SelectButton = select.object;
    viewer.m_NotOwnedGrp = select.muted;
    SceneObject& note = AddLabel(prompt.body, "Note", Place::BottomBand(10, 110, 30),
                                 Tr("Ghost cards come in ghost packs. More copies raise a card's level."),
                                 kParagraph.Sized(34).In(kSoftInk))
                            .Object();
    foot.Add<Animator>([&note, &button = select.object](const Animator&, float, float) {
        note.Get<Label>()->SetEnabled(!button.IsActive());
    });
}

} // namespace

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
