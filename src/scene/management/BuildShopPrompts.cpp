/*
 * Builds two kinds of prompt: the notice of a newly unlocked order, and one panel for each
 * currency that can run short. Each builder adds a screen to the stage, stores the widgets it
 * makes in that screen's fields and ties the buttons to the screen's own methods. Labels created
 * with an empty text are left for the screen to fill. The shortage panels all belong to one screen
 * and are told apart by their position in its list.
 */
#include "management/inventory/NotEnoughGoldGemScreen.h"
#include "management/inventory/UnlockedNewRestockScreen.h"
#include "management/restock/RestockScreen.h"
#include "scene/Builders.h"
#include "scene/management/StockWidgets.h"

namespace ff::scene {

using namespace theme;

namespace {

// The three texts are stored as Terms so that the table can be constexpr. Tr is applied to them
// later, when the panels are built.
struct Shortage {
    const char* name;
    const char* icon;
    Color color;
    const char* title;
    const char* advice;
    const char* action;
};

/// By currency code.
constexpr Shortage kShortages[] = {
    {"Coins", "icons/coins_medium", kCoin, Term("Not enough coins"),
     Term("Keep your shelves full, or trade gems for coins."), Term("Get coins")},
    {"Gems", "icons/gems_pile", kGem, Term("Not enough gems"), Term("Quests and daily rewards give gems."),
     Term("Go to shop")},
    {"Fame", "icons/fame", kFame, Term("Not enough fame"), Term("Open card packs to earn fame."), Term("Get packs")},
    {"Destiny", "icons/destiny", kDestiny, Term("Not enough destiny points"),
     Term("Be reborn in the magic circle to earn destiny points."), Term("Magic Circle")},
};

void BuildNotEnoughCurrency(Stage& stage) {
    auto& screen = stage.AddScreen<NotEnoughGoldGemScreen>(ELayer::Prompts, "NotEnough");
    screen.m_ScreenGroup = screen.Object().AddChild("Panels", Place::Fill());
    for (const Shortage& shortage : kShortages) {
        const Panel prompt = AddPrompt(*screen.m_ScreenGroup, Tr(shortage.title), kPitchSize, shortage.name);
        prompt.close.m_OnClick.Add(screen, &NotEnoughGoldGemScreen::OnPressCloseScreen);
        AddPitch(prompt.body, shortage.icon, shortage.color, Tr(shortage.advice));
        // The index handed to the handler is the list's count before this panel is pushed, so it
        // equals the panel's own position: 0 for Coins, 1 for Gems, 2 for Fame, 3 for Destiny.
        // Pushing the group before this line would shift every index by one.
        AddAnswer(prompt.body, "Go", EAnswer::Only, Tr(shortage.action), kGo)
            .m_OnClick.Add(screen, &NotEnoughGoldGemScreen::OnPressGoShop, screen.m_ScreenList.Count());
        screen.m_ScreenList.push_back(prompt.group);
    }
}

/// A new order: the item with its count in a tag at its corner, its name, what the order costs and what it sells for
/// side by side, and the answer.
constexpr float kNewOrderHeight = 790;
const Place kNewOrderItem = Place::Top(0, 14, 360, 360);
const Place kNewOrderCount = Place::Top(150, 270, 190, 76);
const Place kNewOrderCountText = Place::Fill(14, 0, 14, 0);
const Place kNewOrderName = Place::TopBand(394, 76, 20);
constexpr Vec2 kTotal{380, 140};
constexpr float kTotalBottom = 160;
// The two boxes stand at -200 and 200, so 400 apart. With a width of 380 each, that leaves a gap
// of 20 between them.
constexpr float kTotalX = 200;
const Place kTotalCaption = Place::TopBand(12, 46, 16);
const Place kTotalAmount = Place::BottomBand(14, 68, 16);

// Makes one captioned box. The caption is final, while the amount starts empty and is returned so
// that the caller can hand it to the screen.
Label& AddTotal(SceneObject& body, std::string name, float x, Text caption, Color color) {
    SceneObject& well = AddWell(body, std::move(name), Place::Bottom(x, kTotalBottom, kTotal.x, kTotal.y)).Object();
    AddLabel(well, "Caption", kTotalCaption, std::move(caption), kCaption);
    return AddLabel(well, "Amount", kTotalAmount, "", kHeading.Sized(54).In(color));
}

void BuildNewOrder(Stage& stage) {
    auto& screen = stage.AddScreen<UnlockedNewRestockScreen>(ELayer::Prompts, "NewOrder");
    // Keeps the usual prompt width but sets its own height, since the item, its name, the two
    // totals and the answer need their own amount of room.
    const Panel prompt = AddPrompt(screen, Tr("New order unlocked!"), {kPitchSize.x, kNewOrderHeight});
    screen.m_Image = AddShowpiece(prompt.body, kNewOrderItem, "icons/crate", kCoin);
    SceneObject& tag = AddPanel(prompt.body, "Count", kNewOrderCount, kBuy, kRound).Object();
    screen.m_AmountText = AddLabel(tag, "Label", kNewOrderCountText, "", kLight);
    screen.m_TitleText = AddLabel(prompt.body, "Item", kNewOrderName, "", kHeading.Sized(56));
    screen.m_BuyCostTotalText = AddTotal(prompt.body, "Cost", -kTotalX, Tr("The order costs"), kInk);
    screen.m_SellGainTotalText = AddTotal(prompt.body, "Gain", kTotalX, Tr("Customers pay"), kGain);
    AddAnswer(prompt.body, "Ok", EAnswer::Only, Tr("Great!")).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    stage.Link(screen.m_RestockScreen);
}

} // namespace

void BuildShopPrompts(Stage& stage) {
    BuildNewOrder(stage);
    BuildNotEnoughCurrency(stage);
}

} // namespace ff::scene
