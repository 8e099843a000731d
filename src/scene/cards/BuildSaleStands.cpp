// The sale stands: their cards in the shop, their sheet, and the panel that sets a price.
#include "cards/stands/SaleCardDisplayScreen.h"
#include "cards/stands/SaleCardSelector.h"
#include "cards/stands/SetPriceUI.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/cards/CardDisplay.h"
#include "scene/cards/CardFace.h"
#include "scene/cards/SelectionAlbum.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = SaleCardDisplayScreen;

void AddDetails(Screen& screen, SceneObject& details) {
    AddLabel(details, "Caption", Place::TopBand(34, 50, 20), Tr("Price"), kCaption.Sized(36));
    screen.m_PriceText = AddLabel(details, "Price", Place::TopBand(86, 120, 20), "", kLight.Sized(96).In(kCoin));
    screen.m_SellCardChanceText = AddLabel(details, "Chance", Place::TopBand(222, 70, 24), "", kHeading);
    AddButton(details, "SetPrice", Place::Bottom(0, 44, 460, 130), Tr("Set Price"))
        .button.m_OnClick.Add(screen, &Screen::OnPressEditPrice);

    Image& cover = AddBox(details, "Empty", Place::Fill(3, 3, 3, 9), kRow, kCorner - 3);
    cover.m_BlocksPointer = true;
    AddIcon(cover.Object(), "Picture", Place::Top(0, 40, 190, 190), "shelves/stand");
    AddLabel(cover.Object(), "Text", Place::Fill(40, 240, 40, 30),
             Tr("Put a card on this stand and name your price. Collectors pay the most."), kParagraph.In(kSoftInk));
    screen.m_DisabledEditPriceGrp = cover.Object();
}

void AddSheetOf(Screen& screen) {
    const DisplaySheet sheet = AddDisplaySheet(screen);
    MakeTappable(sheet.card).m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddDetails(screen, sheet.details);
    AddButton(sheet.buttons, "Choose", Place::Size(360, 126), Tr("Choose Card"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddButton(sheet.buttons, "ChooseDestiny", Place::Size(360, 126), Tr("Destiny Card"), kDestiny)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditDestinyCard);
    const TextButton remove = AddButton(sheet.buttons, "Remove", Place::Size(240, 126), Tr("Remove"), kRefuse);
    remove.button.m_OnClick.Add(screen, &Screen::OnPressRemove);
    remove.muted.SetParent(screen.m_DisabledEditPriceGrp);
    remove.muted.SetActive(true);
}

void AddWheel(Screen& screen, SceneObject& wheels, std::string name, float x, Color color) {
    SceneObject& object = wheels.AddChild(std::move(name), Place::Center(x, 0, 136, wheels.Size().y));
    auto& wheel = object.Add<SetPriceUI>();
    wheel.m_Index = screen.m_PriceUIList.Count();
    wheel.m_SaleCardDisplayScreen = screen;
    AddIconButton(object, "Up", Place::TopBand(0, 110), "icons/arrow_up", color)
        .button.m_OnClick.Add(wheel, &SetPriceUI::OnPressUp);
    AddIconButton(object, "Down", Place::BottomBand(0, 110), "icons/arrow_down", color)
        .button.m_OnClick.Add(wheel, &SetPriceUI::OnPressDown);
    SceneObject& window = AddPanel(object, "Window", Place::Fill(0, 122, 0, 122), kWhite, 20).Object();
    wheel.m_Text = AddLabel(window, "Value", Place::Fill(6), "", kHeading.Sized(92));
    screen.m_PriceUIList.push_back(wheel);
}

void AddPricePanel(Screen& screen, SceneObject& layer) {
    constexpr float kCardWidth = 330;
    const Panel prompt = AddPrompt(layer, Tr("Set Price"), {920, 1190}, "CardPrice");
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCancelEditPriceScreen);
    screen.m_SetPriceCardUIDisplay =
        AddCardFace(prompt.body, "Card", Place::Top(0, 0, kCardWidth, CardHeight(kCardWidth)));
    screen.m_SellCardChanceText2 = AddLabel(prompt.body, "Chance", Place::TopBand(478, 84), "", kHeading.Sized(52));

    SceneObject& wheels =
        AddWell(prompt.body, "Well", Place::TopBand(578, 440)).Object().AddChild("Wheels", Place::Fill(0, 24, 0, 24));
    AddLabel(wheels, "Currency", Place::Center(-404, 0, 80, 130), "$", kLight.Sized(88).In(kCoin));
    AddWheel(screen, wheels, "Hundreds", -286, kGo);
    AddWheel(screen, wheels, "Tens", -138, kGo);
    AddWheel(screen, wheels, "Units", 10, kGo);
    AddBox(wheels, "Point", Place::Center(101, -40, 20, 20), kInk, kRound);
    AddWheel(screen, wheels, "Tenths", 192, kGo);
    AddWheel(screen, wheels, "Notation", 360, kStorePoint);

    AddButton(prompt.body, "Reset", Place::BottomLeft(0, 6, 260, 136), Tr("Reset"), kRefuse)
        .button.m_OnClick.Add(screen, &Screen::OnPressResetPrice);
    AddButton(prompt.body, "Random", Place::BottomLeft(280, 6, 280, 136), Tr("Random"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressRandomizePrice);
    AddButton(prompt.body, "Confirm", Place::BottomRight(0, 6, 340, 136), Tr("Confirm"))
        .button.m_OnClick.Add(screen, &Screen::OnPressConfirmEditPriceScreen);
    screen.m_SetPriceScreen = prompt.group;
    prompt.group.SetActive(false);
}

SaleCardSelector& AddSelector(Screen& screen, ShopFloor& floor) {
    auto& selector = floor.Object().AddChild("StandSelector").Add<SaleCardSelector>();
    selector.m_FocusTarget = floor.m_Stands.front().focusTarget;
    for (int index = 0; index < floor.m_Stands.Count(); ++index)
        floor.m_Stands[index].object->Add<Button>().m_OnClick.Add(selector, &SaleCardSelector::OnPressDisplay, index);
    AddCardsOnDisplay(screen, selector, floor.m_Stands, 0);
    floor.m_StandArea->m_SaleCardSelector = selector;
    return selector;
}

} // namespace

void BuildSaleStands(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Sheets, "Stand");
    AddSheetOf(screen);
    AddPricePanel(screen, stage.Layer(ELayer::Prompts));
    screen.m_SaleCardSelector = AddSelector(screen, Stage::Get<ShopFloor>());
    screen.m_CollectionScreen = AddSelectionAlbum(stage, false);
    screen.m_CollectionScreenDestiny = AddSelectionAlbum(stage, true);

    const auto& emotes = Stage::Get<CustomerEmotePopupUIManager>();
    screen.m_NPCEmoticonGrp = emotes.m_UIListGrp->Add<CanvasGroup>();
    screen.m_SpecialNPCEmoticonGrp = emotes.m_NPCPopupUIListGrp->Add<CanvasGroup>();
}

} // namespace ff::scene
