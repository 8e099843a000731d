/*
 * Builds the lender's talk: an offer of stock, a bill for stock already lent, a trust note and the
 * spoken lines. The panels and the note hang under one talk object. The Add functions store the
 * objects that change later in fields of SNPCLoanScreen, and the answers call that screen's
 * handlers. Offer and bill share the layout made by AddLoanPanel, so a change there moves both.
 */
#include "management/visitors/SNPCLoanScreen.h"
#include "platform/data/JsonReader.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "scene/management/VisitorWidgets.h"

namespace ff::scene {

using namespace theme;

namespace {

// The words name terms, such as three coins on every ten, as plain text with no figure filled in.
// If the loan rules change, these lines have to be changed by hand.
void WriteLines(SNPCLoanScreen& screen) {
    screen.m_IntroText = {
        Term("Ah, the smell of fresh foil! Barnaby's the name. Forty years on the road, and never a bent card."),
        Term("My cart is too full and my mule has opinions. So take some stock today, and pay me another day."),
        Term("I add three coins to every ten. Pay me back, and I'll trust you with finer goods.")};
    screen.m_LoanText = {Term("Now, see what I have under the blanket. Shall I unload it?")};
    // Ends on the same question as m_LoanText by taking its first entry, so m_LoanText has to be
    // filled first; front() on an empty list is undefined.
    screen.m_LoanNoDebtText = {Term("There's my favorite shopkeeper! I say that in every town, but here I mean it."),
                               screen.m_LoanText.front()};
    screen.m_LoanAcceptText = {Term("It's in your warehouse already. Sell well! I'll be back tomorrow.")};
    screen.m_LoanDeclineText = {Term("No harm done. But you get to tell the mule.")};
    screen.m_PayText = {Term("Good day! I forget names, birthdays and where I left my hat."),
                        Term("But never a bill. Shall we settle up?")};
    screen.m_PayAcceptText = {Term("Paid to the last coin! That earns you a star in my little book.")};
    screen.m_PayDeclineText = {Term("Slow week? It can wait, and it won't grow. I'll ask again tomorrow.")};
}

/// An offer or a bill: the stock in a showpiece with its count at its foot, and beside it the terms: a caption over
/// coins and what they come to.
constexpr Vec2 kLoanPanel{900, 420};
const Place kLoanItem = Place::TopLeft(40, 0, 370, 370);
const Place kLoanCount = Place::BottomLeft(75, 6, 300, 84);
const Place kTerms = Place::Right(10, 0, 420, 380);
// In the well's height of 380 the caption ends at 22 + 60 = 82, the coins fill 90 to 260 and the
// cost starts at 380 - 24 - 90 = 266, so none of them has much room to grow.
const Place kTermsCaption = Place::TopBand(22, 60, 20);
const Place kTermsCoins = Place::Top(0, 90, 170, 170);
const Place kTermsCost = Place::BottomBand(24, 90, 20);
/// Under the bill's terms while the coins don't reach.
const Place kNotEnough = Place::BottomBand(-56, 76);
const Place kNotEnoughText = Place::Fill(24, 0, 24, 0);

/// The side note: a heart by the word, the level at the right, and the way to the next level under them.
const Place kTrustHeart = Place::TopLeft(26, 24, 84, 84);
const Place kTrustCaption = Place::TopLeft(122, 30, 190, 70);
const Place kTrustLevel = Place::TopRight(32, 30, 130, 70);
const Place kTrustBar = Place::BottomBand(30, 58, 30);

// Hands the parts of a panel to AddOffer and AddBill. The members are references into the scene,
// so the struct owns nothing.
struct LoanPanel {
    SceneObject& group;
    SceneObject& terms;
    Image& item;
    Label& amount;
    Label& cost;
};

LoanPanel AddLoanPanel(SceneObject& talk, std::string name, Text title, Text costCaption) {
    const Panel panel = AddDealPanel(talk, std::move(name), std::move(title), kLoanPanel);
    Image& item = AddShowpiece(panel.body, kLoanItem, "icons/crate", kCoin);
    Label& amount = AddCountTag(panel.body, kLoanCount, kGo);

    SceneObject& terms = AddWell(panel.body, "Terms", kTerms).Object();
    AddLabel(terms, "Caption", kTermsCaption, std::move(costCaption), kBody.In(kSoftInk));
    AddIcon(terms, "Coins", kTermsCoins, "icons/coins_small");
    Label& cost = AddLabel(terms, "Cost", kTermsCost, "", kHeading.Sized(72));
    // Filled by position, in the order the struct declares. Group and terms have the same type,
    // and so do amount and cost, so swapping either pair would still compile and give the screen
    // the wrong object.
    return {panel.group, terms, item, amount, cost};
}

void AddOffer(SNPCLoanScreen& screen, SceneObject& talk) {
    const LoanPanel offer = AddLoanPanel(talk, "Offer", Tr("Stock on loan"), Tr("Pay next visit"));
    screen.m_ItemLoanConfirmGroup = offer.group;
    screen.m_ItemImage = offer.item;
    screen.m_ItemAmountText = offer.amount;
    screen.m_TotalCostText = offer.cost;

    // The answers go under the offer's group, so switching m_ItemLoanConfirmGroup shows or hides
    // the panel and both buttons as one.
    const Answers answers = AddAnswers(offer.group, Tr("No thanks"), Tr("Borrow"));
    answers.decline.button.m_OnClick.Add(screen, &SNPCLoanScreen::OnPressDeclineLoan);
    answers.accept.button.m_OnClick.Add(screen, &SNPCLoanScreen::OnPressAcceptLoan);
}

void AddBill(SNPCLoanScreen& screen, SceneObject& talk) {
    const LoanPanel bill = AddLoanPanel(talk, "Bill", Tr("Time to pay"), Tr("You owe"));
    screen.m_ItemPayConfirmGroup = bill.group;
    screen.m_ItemImage2 = bill.item;
    screen.m_ItemAmountText2 = bill.amount;
    screen.m_TotalCostText2 = bill.cost;

    // Hangs from the terms well, not the panel: its bottom edge lies 56 below the well's and it is
    // 76 tall, so the top 20 overlap the well.
    SceneObject& warning = AddPanel(bill.terms, "NotEnough", kNotEnough, kRefuse, kRound).Object();
    AddLabel(warning, "Label", kNotEnoughText, Tr("Not enough coins"), kLight.Sized(38));
    AddPopIn(warning, 0.5f);
    screen.m_NotEnoughMoneyText = warning;

    const Answers answers = AddAnswers(bill.group, Tr("Later"), Tr("Pay"));
    answers.decline.button.m_OnClick.Add(screen, &SNPCLoanScreen::OnPressDeclinePayLoan);
    answers.accept.button.m_OnClick.Add(screen, &SNPCLoanScreen::OnPressAcceptPayLoan);
    screen.m_CannotPayGrp = answers.accept.muted;
}

void AddTrust(SNPCLoanScreen& screen, SceneObject& talk) {
    SceneObject& note = AddSideNote(talk, "Trust");
    AddIcon(note, "Heart", kTrustHeart, "icons/heart");
    AddLabel(note, "Caption", kTrustCaption, Tr("Trust"), kHeading.Left());
    screen.m_TrustLevelText = AddLabel(note, "Level", kTrustLevel, "", kHeading.Right().In(kHeader));
    const Bar bar = AddBar(note, "Bar", kTrustBar, kFame);
    screen.m_TrustLevelGrp = note;
    screen.m_TrustLevelBar = bar.fill;
    screen.m_TrustAmountText = bar.label;

    const JsonReader table = JsonReader::FromDataFile("visitors.json");
    // Appends the numbers in file order, so an entry's index is its position in
    // loansPerTrustLevel. A second call on the same screen would append them again.
    for (const JsonReader& loans : table["loansPerTrustLevel"].Items())
        screen.m_TrustLevelList.push_back(loans.AsInt());
}

} // namespace

void BuildLoanScreen(Stage& stage) {
    auto& screen = stage.AddScreen<SNPCLoanScreen>(ELayer::Reveals, "Loan");
    SceneObject& talk = AddVisitorTalk(screen, ESpecialNPCType::LoanItem, "portraits/lender", Tr("Old Barnaby"));
    AddOffer(screen, talk);
    AddBill(screen, talk);
    AddTrust(screen, talk);
    WriteLines(screen);
}

} // namespace ff::scene
