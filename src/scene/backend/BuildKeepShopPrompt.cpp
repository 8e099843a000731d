/*
 * Builds the prompt that asks which of two saved shops to keep, with a card for each, side by
 * side. BuildKeepShopPrompt makes both through one lambda, and AddShopSummary puts empty labels on
 * a card and returns them, so that the screen can fill them in later. The prompt starts hidden,
 * and the screen holds its group.
 */
#include "lifecycle/account/KeepShopPrompt.h"
#include "platform/ui/Label.h"
#include "scene/Builders.h"
#include "scene/backend/ShopSummaryCard.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr Vec2 kPromptBody{940, 1000};
constexpr float kMessageHeight = 130;
constexpr float kFootnoteHeight = 100;
const Place kKeep = Place::Bottom(0, 24, 380, 130);

} // namespace

// Lines start 96 apart: with top 90 the name is at 90, the fame at 186 and the last line at 474,
// ending at 550. It is outside the unnamed namespace, so other files can use it.
ShopSummaryLabels AddShopSummary(SceneObject& card, float top) {
    constexpr float kLine = 96;
    constexpr float kMargin = 30;
    ShopSummaryLabels labels;
    labels.name = AddLabel(card, "Name", Place::TopBand(top, 80, kMargin), "", kHeading);
    labels.fame = AddAmount(card, "Fame", Place::TopBand(top + kLine, 76, kMargin), "icons/fame").label;
    labels.coins = AddAmount(card, "Coins", Place::TopBand(top + 2 * kLine, 76, kMargin), "icons/coin").label;
    labels.cards = AddAmount(card, "Cards", Place::TopBand(top + 3 * kLine, 76, kMargin), "icons/card").label;
    labels.played = AddLabel(card, "Played", Place::TopBand(top + 4 * kLine, 76, kMargin), "", kCaption);
    return labels;
}

void BuildKeepShopPrompt(Stage& stage) {
    auto& screen = stage.AddScreen<KeepShopPrompt>(ELayer::System, "KeepShop");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Which shop do you want to keep?"), kPromptBody);
    screen.m_Group = prompt.group;
    prompt.group.SetActive(false);
    // The question must be answered: each shop's button is the way out.
    prompt.close.Object().SetActive(false);
    AddLabel(prompt.body, "Message", Place::TopBand(0, kMessageHeight),
             Tr("Your shop was saved on another device since."), kParagraph);

    const float half = (kPromptBody.x - kGap) / 2;
    // What the message, the footnote and a gap beside each leave: 1000 - 130 - 100 = 770, less two
    // gaps.
    const float cardHeight = kPromptBody.y - kMessageHeight - kFootnoteHeight - 2 * kGap;
    // The two cards differ in name, caption, side and the method their button calls; the rest is
    // shared.
    const auto add = [&](std::string name, Text caption, bool isLeft, void (KeepShopPrompt::*keep)()) {
        const Place place = isLeft ? Place::TopLeft(0, kMessageHeight + kGap, half, cardHeight)
                                   : Place::TopRight(0, kMessageHeight + kGap, half, cardHeight);
        SceneObject& card = AddCard(prompt.body, std::move(name), place);
        AddLabel(card, "Caption", Place::TopBand(24, 56, 30), std::move(caption), kCaption);
        const ShopSummaryLabels labels = AddShopSummary(card, 90);
        AddButton(card, "Keep", kKeep, Tr("Keep")).button.m_OnClick.Add(screen, keep);
        return labels;
    };
    screen.m_ThisShop = add("ThisDevice", Tr("This device"), true, &KeepShopPrompt::OnPressKeepThis);
    screen.m_OtherShop = add("OtherDevice", Tr("Your other device"), false, &KeepShopPrompt::OnPressKeepOther);
    AddLabel(prompt.body, "Footnote", Place::BottomBand(0, kFootnoteHeight),
             Tr("The other one is kept aside for 30 days."), kCaption.Sized(34));
}

} // namespace ff::scene
