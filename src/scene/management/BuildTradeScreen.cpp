/*
 * Builds the conversation in which a visitor offers a card or coins for one of the player's cards.
 * The offer, the result and the note about the player's own copy are all children of one talk
 * object, and the screen gets handles to their groups so that it can show them one by one. The
 * prize is built twice, once in the offer and once in the success panel, which is why the screen
 * has a second set of fields ending in 2; both sets have to be filled with the same prize.
 */
#include "management/visitors/SNPCCustomerTradeScreen.h"
#include "scene/Builders.h"
#include "scene/cards/RevealParts.h"
#include "scene/management/StockWidgets.h"
#include "scene/management/VisitorWidgets.h"

namespace ff::scene {

using namespace theme;

namespace {

// The height is derived from the width, so both 330s have to change together to keep the card's
// proportions.
constexpr Vec2 kCard{330, CardHeight(330)};
constexpr float kBodyHeight = 556;

/// A prize: the card with a NEW mark at its corner, or coins in a well.
const Place kNewMark = Place::BottomLeft(-40, -30, 160, 70);
constexpr float kNewMarkTilt = 0.15f;
const Place kCoins = Place::Top(0, 50, 260, 260);
const Place kCoinsAmount = Place::BottomBand(36, 90, 16);

/// The offer: what the player gives and gets side by side under their captions, with an arrow between them and the
/// count of the wanted card at its corner.
constexpr float kAskWidth = 900;
// Distance of each column from the middle. The cards' centres are 524 apart, so cards 330 wide
// leave 194 between them, enough for the arrow's 120. Their outer edges lie at 262 + 165 = 427,
// inside the panel's half width of 450.
constexpr float kColumn = 262;
constexpr float kCardTop = 62;
constexpr Vec2 kColumnCaption{380, 56};
// The captions end at -4 + 56 = 52, which leaves 10 above the cards at 62.
constexpr float kColumnCaptionTop = -4;
const Place kWantedCount = Place::Bottom(-kColumn - 110, -6, 160, 80);
const Place kArrow = Place::Center(0, -14, 120, 120);

/// The answer: the prize in a glow, or the album beside a word of comfort.
constexpr float kResultWidth = 680;
// Larger than the card's width of 330, so 145 of the glow shows on either side, yet narrower than
// the panel's 680.
constexpr float kGlow = 620;
constexpr float kFailHeight = 240;
const Place kFailAlbum = Place::Left(30, 0, 200, 200);
const Place kFailNote = Place::Fill(260, 0, 20, 0);

/// The side note: the player's own copy of the card, and how many of it the album holds.
constexpr float kAlbumCardWidth = 120;
const Place kAlbumCard = Place::Left(26, 0, kAlbumCardWidth, CardHeight(kAlbumCardWidth));
const Place kAlbumCaption = Place::TopRight(20, 34, 300, 54);
const Place kAlbumCount = Place::BottomRight(20, 30, 300, 84);

// Stores the visitor's lines as Terms, without calling Tr here. Each field is a list, at present
// with one line in it.
void WriteLines(SNPCCustomerTradeScreen& screen) {
    screen.m_TradeText = {Term("No way, you have THAT one? I've looked in every shop in town! Want to trade?")};
    screen.m_AcceptText = {Term("Yes! No take-backs! My sister is going to be so jealous.")};
    screen.m_DeclineText = {Term("Aw. I wouldn't give it up either. I'll be back with a better offer!")};
    screen.m_NoDealText = {Term("Wait... my pockets are empty. Just a button and half a cookie. Next time!")};
}

// The parts of one prize, as references to objects that live in the scene. It merely carries them
// from AddPrize to the caller, which copies them into the screen's fields.
struct Prize {
    SceneObject& cardGroup;
    CardUI& card;
    SceneObject& newMark;
    SceneObject& moneyGroup;
    Label& money;
};

// Builds both forms of the prize, card and coins, in the same place. They would cover each other,
// so the screen has to show one group and hide the other. The NEW mark is a child of the card
// group and disappears with it.
Prize AddPrize(SceneObject& body, const Place& place) {
    SceneObject& cardGroup = body.AddChild("Prize", place);
    CardUI& card = AddCardFace(cardGroup, "Card", Place::Fill());
    SceneObject& newMark = AddNewMark(cardGroup, "New", kNewMark, kNewMarkTilt);

    SceneObject& moneyGroup = AddWell(body, "Money", place).Object();
    AddShowpiece(moneyGroup, kCoins, "icons/coins_large", kCoin);
    Label& money = AddLabel(moneyGroup, "Amount", kCoinsAmount, "", kHeading.Sized(68).In(kGain));
    return {cardGroup, card, newMark, moneyGroup, money};
}

// Builds the offer: the wanted card in the left column, the prize in the right. Both cards use the
// same helper for their place, so they stay level and of equal size.
void AddAsk(SNPCCustomerTradeScreen& screen, SceneObject& talk) {
    const auto cardAt = [](float x) { return Place::Top(x, kCardTop, kCard.x, kCard.y); };
    const auto captionAt = [](float x) { return Place::Top(x, kColumnCaptionTop, kColumnCaption.x, kColumnCaption.y); };
    const Panel ask = AddDealPanel(talk, "Ask", Tr("Card trade"), {kAskWidth, kBodyHeight});
    screen.m_AskGrp = ask.group;
    AddLabel(ask.body, "Give", captionAt(-kColumn), Tr("You give"), kBody.In(kSoftInk));
    AddLabel(ask.body, "Get", captionAt(kColumn), Tr("You get"), kBody.In(kSoftInk));
    screen.m_TradeCard = AddCardFace(ask.body, "Wanted", cardAt(-kColumn));
    screen.m_TradeCardAmountText = AddCountTag(ask.body, kWantedCount, kGo);
    AddIcon(ask.body, "Arrow", kArrow, "icons/arrow_right").m_Color = kCoin;

    const Prize prize = AddPrize(ask.body, cardAt(kColumn));
    screen.m_CardGrp = prize.cardGroup;
    screen.m_GiveTradeCard = prize.card;
    screen.m_GiveCardNewIcon = prize.newMark;
    screen.m_MoneyGrp = prize.moneyGroup;
    screen.m_MoneyText = prize.money;

    // The answers hang on the panel's group rather than its body, so they are hidden along with
    // the offer when the group is.
    const Answers answers = AddAnswers(ask.group, Tr("No thanks"), Tr("Trade"));
    answers.decline.button.m_OnClick.Add(screen, &SNPCCustomerTradeScreen::OnPressDecline);
    answers.accept.button.m_OnClick.Add(screen, &SNPCCustomerTradeScreen::OnPressAccept);
}

// Puts the success and the fail panel under one common group. The screen can hide the whole result
// through m_ResultGrp and choose between the two outcomes with the inner groups.
void AddResult(SNPCCustomerTradeScreen& screen, SceneObject& talk) {
    SceneObject& result = talk.AddChild("Result", Place::Fill());
    screen.m_ResultGrp = result;

    const Panel success = AddDealPanel(result, "Success", Tr("It's a deal!"), {kResultWidth, kBodyHeight});
    screen.m_SuccessGrp = success.group;
    // Comes before the prize so that it lies behind the card or the coins.
    AddCardGlow(success.body, "Glow", Place::Size(kGlow, kGlow), kCoin);
    const Prize prize = AddPrize(success.body, Place::Size(kCard.x, kCard.y));
    screen.m_CardGrp2 = prize.cardGroup;
    screen.m_GiveTradeCard2 = prize.card;
    screen.m_GiveCardNewIcon2 = prize.newMark;
    screen.m_MoneyGrp2 = prize.moneyGroup;
    screen.m_MoneyText2 = prize.money;

    const Panel fail = AddDealPanel(result, "Fail", Tr("No deal"), {kResultWidth, kFailHeight});
    screen.m_FailGrp = fail.group;
    AddIcon(fail.body, "Album", kFailAlbum, "icons/albums");
    AddLabel(fail.body, "Note", kFailNote, Tr("Your cards stay in your album."), kParagraph.Left());
}

// Shows a small face of the player's card beside the talk. It is a widget separate from the wanted
// card in the offer, so the screen has to set the card on both.
void AddAlbumNote(SNPCCustomerTradeScreen& screen, SceneObject& talk) {
    SceneObject& note = AddSideNote(talk, "Album");
    screen.m_AlbumGrp = note;
    screen.m_TradeCardTop = AddCardFace(note, "Card", kAlbumCard);
    AddLabel(note, "Caption", kAlbumCaption, Tr("In your album"), kBody.In(kSoftInk));
    screen.m_AlbumCardAmountText = AddLabel(note, "Count", kAlbumCount, "", kHeading.Sized(64));
}

} // namespace

void BuildTradeScreen(Stage& stage) {
    auto& screen = stage.AddScreen<SNPCCustomerTradeScreen>(ELayer::Reveals, "Trade");
    // The talk object is the parent of everything that follows, so it has to be made first.
    SceneObject& talk = AddVisitorTalk(screen, ESpecialNPCType::CustomerTradeCard, "portraits/trader", Tr("Card fan"));
    AddAsk(screen, talk);
    AddResult(screen, talk);
    AddAlbumNote(screen, talk);
    WriteLines(screen);
}

} // namespace ff::scene
