// The sale stands: their cards in the shop, their sheet, and the panel that sets a price.
#include "cards/stands/SaleCardDisplayScreen.h"
#include "cards/stands/SaleCardSelector.h"
#include "cards/stands/SetPriceUI.h"
#include "platform/input/Input.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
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

/// The details: the price under its caption, the chance to sell, and the button that sets it. A cover hides them
/// while the stand is empty, with a picture of the stand over a line.
const Place kPriceCaption = Place::TopBand(34, 50, 20);
// Covers 86 to 206, right under the caption, which ends at 84; the chance follows at 222.
const Place kPrice = Place::TopBand(86, 120, 20);
const Place kChance = Place::TopBand(222, 70, 24);
const Place kSetPrice = Place::Bottom(0, 44, 460, 130);
/// Within the details' outline, and clear of its lip.
const Place kCover = Place::Fill(3, 3, 3, 9);
// The cover is inset by 3, so its corner is rounder by 3 less, which keeps its curve parallel to
// the outline's.
constexpr float kCoverCorner = kCorner - 3;
const Place kStandPicture = Place::Top(0, 40, 190, 190);
const Place kCoverText = Place::Fill(40, 240, 40, 30);
constexpr float kChooseWidth = 360;
constexpr float kRemoveWidth = 240;

/// The price panel: the card over the chance to sell; a well of wheels, one a digit, between the currency and the
/// notation, with the decimal point before the tenths; and three buttons at the foot.
constexpr Vec2 kPanelSize{920, 1190};
constexpr float kPanelCardWidth = 330;
const Place kPanelChance = Place::TopBand(478, 84);
// Starts 16 below the chance line, which ends at 562, and ends at 1018. With the inset below, the
// wheels get 440 - 2 * 24 = 392 of height.
const Place kWheelWell = Place::TopBand(578, 440);
constexpr float kWheelsInset = 24;
const Place kCurrency = Place::Center(-404, 0, 80, 130);
// Halfway between the units at 10 and the tenths at 192. Those wheels leave 46 between their
// edges, so the point has 13 on each side.
const Place kPoint = Place::Center(101, -40, 20, 20);
/// The wheels' middles, from the well's.
constexpr float kHundredsX = -286;
constexpr float kTensX = -138;
// The whole digits stand 148 apart, which leaves 12 between wheels 136 wide. Change the width and
// these middles must move too.
constexpr float kUnitsX = 10;
constexpr float kTenthsX = 192;
constexpr float kNotationX = 360;
constexpr float kFootBottom = 6;
constexpr float kFootHeight = 136;
const Place kReset = Place::BottomLeft(0, kFootBottom, 260, kFootHeight);
const Place kRandom = Place::BottomLeft(280, kFootBottom, 280, kFootHeight);
const Place kConfirm = Place::BottomRight(0, kFootBottom, 340, kFootHeight);

/// A wheel: arrows above and below the window with the digit.
constexpr float kWheelWidth = 136;
constexpr float kWheelArrowHeight = 110;
// An arrow's 110 and a gap of 12. In a wheel 392 high, the window is 148 tall.
constexpr float kWindowInset = 122;
constexpr float kWindowCorner = 20;
constexpr float kDigitInset = 6;

// Sets m_DisabledEditPriceGrp, which AddSheetOf uses afterwards as the parent of Remove's muted
// look.
void AddDetails(Screen& screen, SceneObject& details) {
    AddLabel(details, "Caption", kPriceCaption, Tr("Price"), kCaption.Sized(36));
    screen.m_PriceText = AddLabel(details, "Price", kPrice, "", kLight.Sized(96).In(kCoin));
    screen.m_SellCardChanceText = AddLabel(details, "Chance", kChance, "", kHeading);
    AddButton(details, "SetPrice", kSetPrice, Tr("Set Price")).button.m_OnClick.Add(screen, &Screen::OnPressEditPrice);

    Image& cover = AddBox(details, "Empty", kCover, kRow, kCoverCorner);
    // Keeps presses from reaching the Set Price button underneath while the stand is empty.
    cover.m_BlocksPointer = true;
    AddIcon(cover.Object(), "Picture", kStandPicture, "shelves/stand");
    AddLabel(cover.Object(), "Text", kCoverText,
             Tr("Put a card on this stand and name your price. Collectors pay the most."), kParagraph.In(kSoftInk));
    screen.m_DisabledEditPriceGrp = cover.Object();
}

// Must call AddDetails before it adds Remove, because Remove's muted look moves under the cover
// made there.
void AddSheetOf(Screen& screen) {
    const DisplaySheet sheet = AddDisplaySheet(screen);
    MakeTappable(sheet.card).m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddDetails(screen, sheet.details);
    AddButton(sheet.buttons, "Choose", Place::Size(kChooseWidth, kDisplayButtonHeight), Tr("Choose Card"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditCard);
    AddButton(sheet.buttons, "ChooseDestiny", Place::Size(kChooseWidth, kDisplayButtonHeight), Tr("Destiny Card"),
              kDestiny)
        .button.m_OnClick.Add(screen, &Screen::OnPressEditDestinyCard);
    const TextButton remove =
        AddButton(sheet.buttons, "Remove", Place::Size(kRemoveWidth, kDisplayButtonHeight), Tr("Remove"), kRefuse);
    remove.button.m_OnClick.Add(screen, &Screen::OnPressRemove);
    // Under the cover, the muted look shows and hides with it, so one switch handles both. Its own
    // flag is turned on for good, which leaves the cover to decide.
    remove.muted.SetParent(screen.m_DisabledEditPriceGrp);
    remove.muted.SetActive(true);
}

// Adds one wheel and appends it to the screen's list. A wheel learns its digit only from its
// position there, so the order of the calls matters as much as where each one stands.
void AddWheel(Screen& screen, SceneObject& wheels, std::string name, float x, Color color) {
    // Takes its height from the parent, which must therefore have its size by now.
    SceneObject& object = wheels.AddChild(std::move(name), Place::Center(x, 0, kWheelWidth, wheels.Size().y));
    auto& wheel = object.Add<SetPriceUI>();
    // Read before the wheel joins the list, so the first gets 0 and the next 1.
    wheel.m_Index = screen.m_PriceUIList.Count();
    wheel.m_SaleCardDisplayScreen = screen;
    AddIconButton(object, "Up", Place::TopBand(0, kWheelArrowHeight), "icons/arrow_up", color)
        .button.m_OnClick.Add(wheel, &SetPriceUI::OnPressUp);
    AddIconButton(object, "Down", Place::BottomBand(0, kWheelArrowHeight), "icons/arrow_down", color)
        .button.m_OnClick.Add(wheel, &SetPriceUI::OnPressDown);
    SceneObject& window =
        AddPanel(object, "Window", Place::Fill(0, kWindowInset, 0, kWindowInset), kWhite, kWindowCorner).Object();
    wheel.m_Text = AddLabel(window, "Value", Place::Fill(kDigitInset), "", kHeading.Sized(92));
    screen.m_PriceUIList.push_back(wheel);
}

// Built on a layer of its own and not inside the sheet, though its buttons and fields belong to
// the same screen.
void AddPricePanel(Screen& screen, SceneObject& layer) {
    const Panel prompt = AddPrompt(layer, Tr("Set Price"), kPanelSize, "CardPrice");
    // Closing the panel counts as cancelling the edit.
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCancelEditPriceScreen);
    screen.m_SetPriceCardUIDisplay =
        AddCardFace(prompt.body, "Card", Place::Top(0, 0, kPanelCardWidth, CardHeight(kPanelCardWidth)));
    screen.m_SellCardChanceText2 = AddLabel(prompt.body, "Chance", kPanelChance, "", kHeading.Sized(52));

    SceneObject& wheels = AddWell(prompt.body, "Well", kWheelWell)
                              .Object()
                              .AddChild("Wheels", Place::Fill(0, kWheelsInset, 0, kWheelsInset));
    AddLabel(wheels, "Currency", kCurrency, "$", kLight.Sized(88).In(kCoin));
    // Hundreds, tens, units, tenths and notation get indices 0 to 4 in this order. The decimal
    // point between them is a plain box and takes no index.
    AddWheel(screen, wheels, "Hundreds", kHundredsX, kGo);
    AddWheel(screen, wheels, "Tens", kTensX, kGo);
    AddWheel(screen, wheels, "Units", kUnitsX, kGo);
    AddBox(wheels, "Point", kPoint, kInk, kRound);
    AddWheel(screen, wheels, "Tenths", kTenthsX, kGo);
    AddWheel(screen, wheels, "Notation", kNotationX, kStorePoint);

    AddButton(prompt.body, "Reset", kReset, Tr("Reset"), kRefuse)
        .button.m_OnClick.Add(screen, &Screen::OnPressResetPrice);
    AddButton(prompt.body, "Random", kRandom, Tr("Random"), kGo)
        .button.m_OnClick.Add(screen, &Screen::OnPressRandomizePrice);
    AddButton(prompt.body, "Confirm", kConfirm, Tr("Confirm"))
        .button.m_OnClick.Add(screen, &Screen::OnPressConfirmEditPriceScreen);
    screen.m_SetPriceScreen = prompt.group;
    // Hidden until the screen shows it, since the panel has a group of its own apart from the
    // sheet.
    prompt.group.SetActive(false);
}

/// Too close together for a finger each in the shop, the stands are reached through their table, which opens the
/// stand nearest the finger. With their sheet open the camera is near enough for each to take a finger.
class StandTable : public Component {
public:
    StandTable(Screen& screen, SaleCardSelector& selector, const List<CardPlace>& stands)
        : m_Screen(screen), m_Selector(selector), m_Stands(stands) {}

    // Compares the finger with the middle of each stand as drawn on the screen, so the answer
    // suits the camera's present view. With the finger at x = 100 and stands at 40 and 130 on the
    // same line, the distances are 60 and 30, and the second stand opens. On a tie the earlier
    // stand wins.
    void OnPress() {
        const Vec2 finger = Input::PointerPosition();
        const auto distance = [&](const CardPlace& stand) {
            return glm::distance(Pointer::ScreenBounds(*stand.object).Center(), finger);
        };
        const auto nearest = std::ranges::min_element(m_Stands, {}, distance);
        // The position in the list is the index the selector expects, the same as the stands' own
        // buttons pass.
        m_Selector->OnPressDisplay(static_cast<int>(nearest - m_Stands.begin()));
    }

private:
    // Acts only when the sheet has opened or closed since the last frame, then swaps the table and
    // the stands: one side takes fingers while the other does not.
    void OnFrame() override {
        if (m_Screen->m_IsScreenOpen == m_IsAtStands)
            return;
        m_IsAtStands = m_Screen->m_IsScreenOpen;
        ReachOnly(Object(), !m_IsAtStands);
        for (const CardPlace& stand : m_Stands)
            ReachOnly(*stand.object, m_IsAtStands);
    }

    // Needs both a collider and a button on the object. AddSelector adds the buttons; the
    // colliders must be there already.
    static void ReachOnly(SceneObject& object, bool isReached) {
        object.Get<Collider>()->SetEnabled(isReached);
        object.Get<Button>()->SetEnabled(isReached);
    }

    Handle<Screen> m_Screen;
    Handle<SaleCardSelector> m_Selector;
    List<CardPlace> m_Stands;
    // Starts as if the sheet were open, so that a closed sheet differs on the first frame and the
    // stands are switched off in favour of the table.
    bool m_IsAtStands = true;
};

// Wires the stands to the selector twice, by a button on each and by the table, and StandTable
// decides which of them works. Needs at least one stand.
SaleCardSelector& AddSelector(Screen& screen, ShopFloor& floor) {
    auto& selector = floor.Object().AddChild("StandSelector").Add<SaleCardSelector>();
    // One focus target serves all the stands, unlike the pedestals, which have one each.
    selector.m_FocusTarget = floor.m_Stands.front().focusTarget;
    for (int index = 0; index < floor.m_Stands.Count(); ++index)
        floor.m_Stands[index].object->Add<Button>().m_OnClick.Add(selector, &SaleCardSelector::OnPressDisplay, index);
    auto& table = floor.m_StandTable->Add<StandTable>(screen, selector, floor.m_Stands);
    floor.m_StandTable->Add<Button>().m_OnClick.Add(table, &StandTable::OnPress);
    // With a hover of 0 the cards do not rise and fall; they only tilt from side to side.
    AddCardsOnDisplay(screen, selector, floor.m_Stands, 0);
    floor.m_StandArea->m_SaleCardSelector = selector;
    return selector;
}

} // namespace

// Needs the ShopFloor and the CustomerEmotePopupUIManager on the stage beforehand.
void BuildSaleStands(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Sheets, "Stand");
    AddSheetOf(screen);
    AddPricePanel(screen, stage.Layer(ELayer::Prompts));
    screen.m_SaleCardSelector = AddSelector(screen, Stage::Get<ShopFloor>());
    screen.m_CollectionScreen = AddSelectionAlbum(stage, false);
    // A second album for the destiny cards, told apart from the first by the flag alone.
    screen.m_CollectionScreenDestiny = AddSelectionAlbum(stage, true);

    const auto& emotes = Stage::Get<CustomerEmotePopupUIManager>();
    // A canvas group on each list of emotes lets the screen fade or hide the whole list at once,
    // without touching each popup.
    screen.m_NPCEmoticonGrp = emotes.m_UIListGrp->Add<CanvasGroup>();
    screen.m_SpecialNPCEmoticonGrp = emotes.m_NPCPopupUIListGrp->Add<CanvasGroup>();
}

} // namespace ff::scene
