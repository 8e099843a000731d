// What floats over the floor: purchases, emote bubbles and the transaction line.
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/cards/CardFace.h"
#include "scene/kit/Kit.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/popups/CustomerBuyPopupUI.h"
#include "shopfloor/popups/CustomerBuyPopupUIManager.h"
#include "shopfloor/popups/CustomerEmotePopupUI.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"
#include "shopfloor/popups/TransactionUI.h"

namespace ff::scene {

using namespace theme;

namespace {

/// In world units: just over a head.
constexpr float kHeightOverCaller = 0.17f;
constexpr float kDisplaySeconds = 3;

/// In the order of `EEmoteType`.
constexpr std::array<const char*, kEmoteTypeCount> kEmotePictures{
    "emotes/angry",     "emotes/big_smile",   "emotes/clench_teeth", "emotes/clench_teeth2", "emotes/cool",
    "emotes/cry",       "emotes/cute",        "emotes/derp",         "emotes/disappoint",    "emotes/disappoint2",
    "emotes/drool",     "emotes/happy",       "emotes/heart",        "emotes/kiss",          "emotes/laugh",
    "emotes/laugh_cry", "emotes/laugh_sweat", "emotes/poop",         "emotes/sad",           "emotes/shocked",
    "emotes/sick1",     "emotes/sick2",       "emotes/sick3",        "emotes/silly",         "emotes/teary_eye",
    "emotes/silence",   "emotes/exclamation"};

/// A widget is a point, which its manager keeps over the caller.
template <class Widget>
Widget& AddWidget(SceneObject& pool, const std::string& name) {
    SceneObject& object = pool.AddChild(name + std::to_string(pool.Children().Count()), Place::Size(0, 0));
    object.SetActive(false);
    return object.Add<Widget>();
}

Place StandingOnPoint(float width, float height) {
    return Place::Center(0, height / 2, width, height).WithPivot({0.5f, 0});
}

float FadeOut(float time, float end) {
    return Keyed(time, {{end - 0.4f, 1}, {end, 0}});
}

/// Pops up, drifts upwards by `rise`, and has faded after `seconds`.
Animation& AddFloatAway(SceneObject& object, float rise, float seconds) {
    auto pose = [=, fade = Handle(&object.Add<CanvasGroup>()), home = object.AnchoredPosition()](SceneObject& self,
                                                                                                 float time) {
        self.SetLocalScale(Keyed(time, {{0, 0.3f}, {0.28f, 1, EEase::OutBack}}));
        self.SetAnchoredPosition(home + Vec2(0, Keyed(time, {{0, 0}, {seconds, rise, EEase::OutQuad}})));
        fade->m_Alpha = FadeOut(time, seconds);
    };
    return object.Add<Animation>().AddClip({"FloatAway", seconds, pose});
}

/// Where purchases crowd, only the newest is drawn: figures on top of each other can't be read.
void HideCoveredPurchases(const SceneObject& pool) {
    constexpr Vec2 kLegibleDistance{170, 90};
    std::vector<SceneObject*> lines;
    for (const SceneObject* popup : pool.Children())
        if (popup->IsActive())
            lines.push_back(popup->Children().front());
    // They rise as they age.
    std::ranges::stable_sort(lines, {}, [](const SceneObject* line) { return line->AnchoredPosition().y; });
    std::vector<Vec2> taken;
    for (const SceneObject* line : lines) {
        const Vec2 at = Vec2(line->Position()) / Canvas::PixelsPerUnit();
        const bool isCovered = std::ranges::any_of(
            taken, [&](Vec2 other) { return glm::all(glm::lessThan(glm::abs(at - other), kLegibleDistance)); });
        line->Parent()->Get<CanvasGroup>()->m_Alpha = isCovered ? 0 : 1;
        if (!isCovered)
            taken.push_back(at);
    }
}

void AddBuyPopup(SceneObject& pool) {
    auto& popup = AddWidget<CustomerBuyPopupUI>(pool, "Purchase");
    popup.Object().Add<CanvasGroup>();
    SceneObject& group = popup.Object().AddChild("Line", StandingOnPoint(240, 110));
    popup.m_PurchasedItemUIGrp = group;
    // It rises clear of the emote that follows a purchase.
    popup.m_PurchasedAnim = AddFloatAway(group, 100, 2.4f);
    popup.m_PurchasedItemImage = AddIcon(group, "Item", Place::Top(-42, 0, 64, 64), "items/basic_pack");
    popup.m_PurchasedItemAmount = AddLabel(group, "Amount", Place::Top(58, 10, 130, 48), "", kLight.Sized(34).Left());
    popup.m_PurchasedMoneyCostAmount = AddLabel(group, "Earning", Place::BottomBand(0, 54), "", kLight.In(kCoin));
    constexpr float kCardWidth = 110;
    popup.m_CardUIDisplay = AddCardFace(group, "Card", Place::Bottom(0, 56, kCardWidth, CardHeight(kCardWidth)));
}

CustomerEmotePopupUI& AddBubble(SceneObject& pool, const std::string& name, float size, Color color) {
    auto& bubble = AddWidget<CustomerEmotePopupUI>(pool, name);
    SceneObject& group = bubble.Object().AddChild("Bubble", StandingOnPoint(size, size * 1.14f));
    const float tail = size * 0.3f;
    const auto addTail = [&](const char* tailName, float inset, Color tailColor) {
        const Place place = Place::Bottom(0, tail * 0.15f + inset, tail - 2 * inset, tail - 2 * inset);
        AddBox(group, tailName, place, tailColor, 3).Object().SetLocalRotation(Euler(0, 0, 45));
    };
    addTail("TailEdge", 0, kInk);
    AddPanel(group, "Ball", Place::Top(0, 0, size, size), color, kRound);
    addTail("Tail", kOutline, color);
    bubble.m_Image = AddIcon(group, "Emote", Place::Top(0, size * 0.12f, size * 0.76f, size * 0.76f), "emotes/happy");
    bubble.m_Group = group;
    return bubble;
}

void AddVisitorBubble(SceneObject& pool) {
    CustomerEmotePopupUI& bubble = AddBubble(pool, "Visitor", 124, kCoin.Lighter(0.45f));
    bubble.m_Anim = AddPopIn(*bubble.m_Group, 0.3f);
    AddPulse(bubble.m_Image->Object(), 0.12f);
    MakeTappable(*bubble.m_Group, true).m_OnClick.Add(bubble, &CustomerEmotePopupUI::OnPressEmote);
}

template <class Manager>
Manager& AddManager(Stage& stage, std::string name) {
    auto& manager = stage.AddScreen<Manager>(ELayer::Floor, std::move(name));
    manager.m_UIListGrp = manager.Object().AddChild("Pool", Place::Fill());
    manager.m_OffsetY = kHeightOverCaller;
    manager.m_DelayHideTime = kDisplaySeconds;
    stage.Link(manager.m_Camera);
    return manager;
}

void AddEmotes(Stage& stage) {
    constexpr int kBubbles = 14;
    constexpr int kVisitorBubbles = 4;
    auto& manager = AddManager<CustomerEmotePopupUIManager>(stage, "Emotes");
    for (const char* picture : kEmotePictures)
        manager.m_EmoteSpriteList.emplace_back(picture);
    for (int i = 0; i < kBubbles; ++i) {
        CustomerEmotePopupUI& bubble = AddBubble(*manager.m_UIListGrp, "Emote", 84, kWhite);
        bubble.m_Anim = AddFloatAway(*bubble.m_Group, 0, kDisplaySeconds);
    }
    manager.m_NPCPopupUIListGrp = manager.Object().AddChild("Visitors", Place::Fill());
    for (int i = 0; i < kVisitorBubbles; ++i)
        AddVisitorBubble(*manager.m_NPCPopupUIListGrp);
}

SceneObject& AddLineLayout(SceneObject& line, std::string name, float width) {
    SceneObject& strip = AddBox(line, std::move(name), Place::Size(width, 72), kInk.WithAlpha(0.9f), kRound).Object();
    // No entrance: in a busy shop the line changes several times a second.
    strip.Add<Tween>(
        TweenSettings{
            .to = kDisplaySeconds, .duration = kDisplaySeconds, .ease = EEase::Linear, .playsWhenShown = true},
        [fade = Handle(&strip.Add<CanvasGroup>())](SceneObject&, float time) {
            fade->m_Alpha = FadeOut(time, kDisplaySeconds);
        });
    return strip;
}

void AddTransactionLine(Stage& stage) {
    auto& group = stage.AddScreen<TransactionDisplayPopupGroup>(ELayer::Floor, "Transactions");
    SceneObject& object = group.Object().AddChild("Line", Place::Top(0, kTopBarHeight + kGap, 460, 72));
    auto& line = object.Add<TransactionUI>();
    group.m_TransactionUI = line;
    const TextStyle style = kBody.In(kWhite);

    SceneObject& sold = AddLineLayout(object, "Sold", 460);
    line.m_ItemSoldGrp = sold;
    line.m_ItemImage = AddIcon(sold, "Item", Place::Left(22, 0, 62, 62), "items/basic_pack");
    line.m_AmountText = AddLabel(sold, "Amount", Place::Left(92, 0, 130, 60), "", style.Left());
    line.m_PriceText = AddLabel(sold, "Earning", Place::Right(28, 0, 206, 60), "", style.In(kCoin).Right());

    SceneObject& arrived = AddLineLayout(object, "Arrived", 340);
    line.m_ItemArrivedGrp = arrived;
    line.m_ItemImage2 = AddIcon(arrived, "Item", Place::Left(22, 0, 62, 62), "items/basic_pack");
    line.m_AmountText2 = AddLabel(arrived, "Amount", Place::Fill(92, 6, 28, 6), "", style.In(kBuy.Lighter(0.45f)));

    SceneObject& spent = AddLineLayout(object, "Spent", 300);
    line.m_SpendMoneyGrp = spent;
    line.m_PriceText2 = AddLabel(spent, "Price", Place::Fill(28, 6, 28, 6), "", style.In(kRefuse.Lighter(0.3f)));
}

} // namespace

void BuildFloorPopups(Stage& stage) {
    constexpr int kPurchasePopups = 14;
    const auto& purchases = AddManager<CustomerBuyPopupUIManager>(stage, "Purchases");
    for (int i = 0; i < kPurchasePopups; ++i)
        AddBuyPopup(*purchases.m_UIListGrp);
    purchases.m_UIListGrp->Add<Animator>(
        [](const Animator& pool, float, float) { HideCoveredPurchases(pool.Object()); });
    AddEmotes(stage);
    AddTransactionLine(stage);
}

} // namespace ff::scene
