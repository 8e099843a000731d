/*
 * Builds the shop where gems are spent: a row of coin offers, a row of foil packs and a list of
 * invitations to other screens. The looks come from the tables here and the costs from Prices,
 * joined by the EShopItem. For each offer a card is drawn first, then AddOffer puts the buy button
 * and the IAPShopUI component on it and enters it in the ShopScreen's list. The HUD and the
 * screens that are invited to must already be on the stage.
 */
#include "cards/packs/OpenPackCardScreen.h"
#include "core/state/GameInstance.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/StockWidgets.h"
#include "services/newsletter/MailingListScreen.h"
#include "services/prompts/PreregisterScreen.h"
#include "services/prompts/SteamGamePromo.h"
#include "services/shop/IAPShopUI.h"
#include "services/shop/ShopScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kCardSpacing = 14;
constexpr float kHeadingHeight = 72;
/// The remark at a heading's right, a little above its middle.
constexpr Vec2 kRemarkSize{430, kHeadingHeight};
constexpr Vec2 kRemarkAt{10, -3};
constexpr float kCoinRowHeight = 430;
constexpr float kPackRowHeight = 510;
/// The glowing window in an offer card's upper part, and the band under it kept for the name and the button.
constexpr float kWindowInset = 12;
constexpr float kUnderWindow = 210;
constexpr float kWindowCorner = kCorner - 8;
/// The showpiece stands out of the window by this share.
constexpr float kShowpieceScale = 1.25f;
/// The buy button at the foot of a card, with the gem price in its face, and the line above it: the coins gained, or
/// the pack's name.
const Place kBuyButton = Place::BottomBand(16, kTouch, 14);
const Place kPrice = Place::Center(8, 0, 172, 62);
const Place kGainLine = Place::BottomBand(134, 70, 14);
const Place kNameLine = Place::BottomBand(130, 78, 10);
/// An invitation row: a picture, a title over a detail, and an open button.
constexpr float kInvitationHeight = 170;
constexpr RowColumns kInvitation{.inset = 18, .picture = 134, .control = 250, .gap = 22};
// Insets from the top and bottom of a row 170 high: the title runs from 24 to 170 - 86 = 84 and
// the detail from 88 to 146, so the two do not touch.
constexpr float kTitleTop = 24;
constexpr float kTitleBottom = 86;
constexpr float kDetailTop = 88;
constexpr float kDetailBottom = 24;

// What an offer looks like; its cost is not here, so that prices can change without touching the
// layout.
struct OfferLook {
    EShopItem item;
    const char* name;
    const char* picture;
    // Null for the coin offers, which show the coins gained in place of a name. Only
    // BuildPackOffers reads it.
    const char* title = nullptr;
};

// The size of the table also sets the width of the cards, as the row is divided by it.
constexpr std::array kCoinLooks{
    OfferLook{EShopItem::Gold1, "SmallCoins", "icons/coins_small"},
    OfferLook{EShopItem::Gold2, "MediumCoins", "icons/coins_medium"},
    OfferLook{EShopItem::Gold3, "LargeCoins", "icons/coins_large"},
};

/// By rarity.
constexpr std::array kPackLooks{
    OfferLook{EShopItem::FoilBasicPack, "BasicFoil", "packs/basic_foil", Term("Basic Pack")},
    OfferLook{EShopItem::FoilRarePack, "RareFoil", "packs/rare_foil", Term("Rare Pack")},
    OfferLook{EShopItem::FoilEpicPack, "EpicFoil", "packs/epic_foil", Term("Epic Pack")},
    OfferLook{EShopItem::FoilLegendPack, "LegendaryFoil", "packs/legendary_foil", Term("Legendary Pack")},
};

void AddHeading(SceneObject& rows, std::string name, std::string_view icon, Text title, Text remark) {
    SceneObject& heading = AddListHeading(rows, std::move(name), icon, std::move(title), kHeadingHeight);
    AddLabel(heading, "Remark", Place::Right(kRemarkAt.x, kRemarkAt.y, kRemarkSize.x, kRemarkSize.y), std::move(remark),
             kParagraph.Sized(30).In(kSoftInk).Right());
}

/// A card in a row of `count`, whose upper part glows in a colour of its own.
SceneObject& AddOfferCard(SceneObject& row, const OfferLook& look, std::size_t count, Color color) {
    // The cells are cut for `count` cards, but the place is the number of cards already in the
    // row. If an offer is skipped, the next one moves up, the widths stay and the free space is
    // left at the end.
    const Cells cells{kRowWidth, static_cast<int>(count), kCardSpacing};
    SceneObject& card = AddCard(row, look.name, cells.At(row.Children().Count(), row.Size().y));

    Image& ground = AddBox(card, "Window", Place::Fill(kWindowInset, kWindowInset, kWindowInset, kUnderWindow),
                           color.Lighter(0.65f), kWindowCorner);
    // The glow runs from the lighter shade at the top to this stronger one at the bottom.
    ground.m_BottomColor = color.Lighter(0.15f);
    SceneObject& window = ground.Object();
    window.Add<Clip>();
    // Follows from the window's height, so the window must be placed first. A coin row of 430
    // leaves 430 - 12 - 210 = 208 and a showpiece of 260; a pack row of 510 leaves 288 and 360.
    const float showpiece = window.Size().y * kShowpieceScale;
    AddShowpiece(window, Place::Size(showpiece, showpiece), look.picture, kWhite);
    return card;
}

// Makes a card buyable and returns the component, so that a caller can add what just its kind of
// offer needs, as BuildCoinOffers does with the gain.
IAPShopUI& AddOffer(ShopScreen& screen, SceneObject& card, EShopItem item, int gemCost) {
    const KitButton buy = AddBlankButton(card, "Buy", kBuyButton, kBuy);
    const Amount price = AddAmount(buy.face, "Price", kPrice, "icons/gem", kLight.Sized(44));

    auto& offer = card.Add<IAPShopUI>();
    offer.m_ShopItem = item;
    offer.m_GemCost = gemCost;
    offer.m_GemCostText = price.label;
    // The muted look of the button is handed over as the group for a price that the player cannot
    // pay.
    offer.m_CannotPayGrp = buy.muted;
    offer.m_ArrowIndicator = AddPointer(buy.object);
    buy.button.m_OnClick.Add(offer, &IAPShopUI::OnPressButton);
    // The screen knows its offers through this list; a card left out of it would still have a
    // working button but be unknown to the screen.
    screen.m_IAPShopUIList.push_back(offer);
    return offer;
}

void BuildCoinOffers(ShopScreen& screen, SceneObject& rows) {
    AddHeading(rows, "CoinHeading", "icons/coin", Tr("Coins"), Tr("Offers grow with your shop"));
    SceneObject& row = rows.AddChild("CoinOffers", Place::Size(kRowWidth, kCoinRowHeight));
    for (const OfferLook& look : kCoinLooks) {
        // The item's number is the key to its price, so the enum's values must agree with the
        // price data.
        const GoldOffer* price = Prices::Get().FindGoldOffer(static_cast<int>(look.item));
        // An offer without a price gets no card at all, rather than one without a cost.
        if (!price)
            continue;
        SceneObject& card = AddOfferCard(row, look, kCoinLooks.size(), kCoin);
        // Starts empty and is handed to the offer as m_Text2, because the gain is not a fixed
        // number: it depends on a multiplier and a minimum.
        Label& gain = AddLabel(card, "Gain", kGainLine, "", kHeading.Sized(52).In(kGain));
        IAPShopUI& offer = AddOffer(screen, card, look.item, price->gemCost);
        offer.m_Text2 = gain;
        offer.m_GoldGainMultiplyValue = static_cast<float>(price->multiplier);
        offer.m_GoldGainMinimum = GameInstance::FloatToBigNumberValue(static_cast<float>(price->minimumCoins));
    }
}

void BuildPackOffers(ShopScreen& screen, SceneObject& rows) {
    AddHeading(rows, "PackHeading", "icons/packs", Tr("Foil packs"), Tr("Every card is foil"));
    SceneObject& row = rows.AddChild("PackOffers", Place::Size(kRowWidth, kPackRowHeight));
    // Counts by index because the tier also picks the colour from kRarity: tier 0 is the Basic
    // Pack, tier 3 the Legendary Pack. The table must therefore stay in order of rarity.
    for (std::size_t tier = 0; tier < kPackLooks.size(); ++tier) {
        const OfferLook& look = kPackLooks[tier];
        const PackOffer* price = Prices::Get().FindPackOffer(static_cast<int>(look.item));
        if (!price)
            continue;
        SceneObject& card = AddOfferCard(row, look, kPackLooks.size(), kRarity[tier]);
        // The table holds the bare term, and the translation is looked up here, when the shop is
        // built.
        AddLabel(card, "Name", kNameLine, Tr(look.title), kParagraph.Sized(30));
        AddOffer(screen, card, look.item, price->gemCost);
    }
}

struct Invitation {
    const char* name;
    const char* icon;
    Text title;
    Text detail;
};

// Takes any ModalScreen, so one row layout serves all the invitations. The row is returned for
// callers that need to show or hide it later.
SceneObject& AddInvitation(SceneObject& rows, const Invitation& invitation, ModalScreen& screen) {
    SceneObject& row = AddRow(rows, invitation.name, kInvitationHeight);
    AddIconWell(row, kInvitation.Picture()).m_Sprite = Sprite(invitation.icon);
    AddLabel(row, "Title", kInvitation.Text(kTitleTop, kTitleBottom), invitation.title, kHeading.Left());
    AddLabel(row, "Detail", kInvitation.Text(kDetailTop, kDetailBottom), invitation.detail, kCaption.Left());
    AddButton(row, "Open", kInvitation.Control(), Tr("Open"), kGo)
        .button.m_OnClick.Add(screen, &ModalScreen::OpenScreen);
    return row;
}

void BuildInvitations(SceneObject& rows) {
    auto& newsletter = Stage::Get<MailingListScreen>();
    // The number of gems comes from the prices and replaces the mark after translation, so a
    // translated text has to keep XXX.
    const Text reward = Tr("Sign up and get XXX gems").With("XXX", Prices::Get().newsletterGems);
    // The newsletter screen holds both this row and the next one, although the next one opens a
    // different screen.
    newsletter.m_UGEmailButton =
        AddInvitation(rows, {"Newsletter", "icons/mail", Tr("Newsletter"), reward}, newsletter);
    newsletter.m_UGDevButton =
        AddInvitation(rows, {"MoreGames", "promo/computer", Tr("More games"), Tr("From the same makers")},
                      Stage::Get<SteamGamePromo>());
    // Built but hidden from the start; the newsletter screen keeps the reference through which it
    // can be shown.
    newsletter.m_UGDevButton->SetActive(false);
    AddInvitation(rows, {"NextGame", "icons/gift", Tr("Coming soon"), Tr("From the same makers")},
                  Stage::Get<PreregisterScreen>());
}

} // namespace

void BuildGemShop(Stage& stage) {
    auto& screen = stage.AddScreen<ShopScreen>(ELayer::Sheets, "GemShop");
    const ListScreen list = AddListScreen(screen, Tr("Shop"), {.height = ESheetHeight::Fixed});
    // The three calls add to the same rows, so their order is the order down the page.
    BuildCoinOffers(screen, list.rows);
    BuildPackOffers(screen, list.rows);
    BuildInvitations(list.rows);
    // The notice gets a layer of its own over the body and is not one of the rows, so it does not
    // take up a place in the list.
    screen.m_NotEnoughGemText =
        AddNotice(list.body.AddChild("Notice", Place::Fill()), "icons/gem", Tr("Not enough gems"), kRefuse);
    stage.Link(screen.m_OpenPackCardScreen);
    // Connects the HUD's shop button last, once the screen it opens is filled.
    Stage::Get<Hud>().m_Shop.Opens(screen);
}

} // namespace ff::scene
