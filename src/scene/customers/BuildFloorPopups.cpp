// What floats over the floor: purchases, emote bubbles and the transaction line.
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
#include "scene/Builders.h"
#include "scene/cards/CardFace.h"
#include "scene/floor/ClearOfHud.h"
#include "scene/kit/Kit.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/popups/CustomerBuyPopupUI.h"
#include "shopfloor/popups/CustomerBuyPopupUIManager.h"
#include "shopfloor/popups/CustomerEmotePopupUI.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"
#include "shopfloor/popups/TransactionUI.h"

#include <algorithm>

namespace ff::scene {

using namespace theme;

namespace {

/// In world units: just over a head.
constexpr float kHeightOverCaller = 0.17f;
// Used for the managers' hide delay and for the fades of emotes and transaction lines alike, so
// these have just faded out when their time is up.
constexpr float kDisplaySeconds = 3;

/// In the order of `EEmoteType`.
constexpr std::array<const char*, kEmoteTypeCount> kEmotePictures{
    "emotes/angry",     "emotes/big_smile",   "emotes/clench_teeth", "emotes/clench_teeth2", "emotes/cool",
    "emotes/cry",       "emotes/cute",        "emotes/derp",         "emotes/disappoint",    "emotes/disappoint2",
    "emotes/drool",     "emotes/happy",       "emotes/heart",        "emotes/kiss",          "emotes/laugh",
    "emotes/laugh_cry", "emotes/laugh_sweat", "emotes/poop",         "emotes/sad",           "emotes/shocked",
    "emotes/sick1",     "emotes/sick2",       "emotes/sick3",        "emotes/silly",         "emotes/teary_eye",
    "emotes/silence",   "emotes/exclamation"};

/// A purchase: the item bought and how many, over the coins earned or the card sold. It rises clear of the emote that
/// follows a purchase.
constexpr Vec2 kPurchase{240, 110};
constexpr float kPurchaseRise = 100;
// Shorter than `kDisplaySeconds`, so a purchase is fully faded before the delay for hiding it has
// passed.
constexpr float kPurchaseSeconds = 2.4f;
// Measured from the middle: the picture covers -74 to -10 and the count starts at -7, right beside
// it.
const Place kPurchaseItem = Place::Top(-42, 0, 64, 64);
const Place kPurchaseCount = Place::Top(58, 10, 130, 48);
constexpr float kEarningHeight = 54;
constexpr float kPurchaseCardWidth = 110;
// Two above the earning's band of 54, so the card never covers the coins.
constexpr float kPurchaseCardBottom = 56;

/// A customer's emote bubble is smaller than a visitor's, which has a ribbon across it.
constexpr float kEmoteBubble = 84;
constexpr float kVisitorBubble = 124;
constexpr Vec2 kRibbon{210, 50};
constexpr float kVisitorEmoteTop = 8;
const Place kRibbonText = Place::Fill(14, 2, 14, 2);
constexpr float kTailCorner = 3;

/// The transaction line under the top bar: what sold, for how much; what arrived; or what was spent.
constexpr float kLineHeight = 72;
// Each kind of line has a width to suit its content. In the widest, the picture ends at 84, the
// count runs from 92 to 222 and the earning from 226 to 432, which leaves 28 at the right.
constexpr float kSoldWidth = 460;
constexpr float kArrivedWidth = 340;
constexpr float kSpentWidth = 300;
const Place kLineItem = Place::Left(22, 0, 62, 62);
const Place kSoldCount = Place::Left(92, 0, 130, 60);
const Place kSoldEarning = Place::Right(28, 0, 206, 60);
const Place kArrivedCount = Place::Fill(92, 6, 28, 6);
const Place kSpentPrice = Place::Fill(28, 6, 28, 6);

/// A widget is a point, which its manager keeps over the caller.
template <class Widget>
Widget& AddWidget(SceneObject& pool, const std::string& name) {
    // The count is taken before the child is added, so names in a pool are numbered from 0.
    SceneObject& object = pool.AddChild(name + std::to_string(pool.Children().Count()), Place::Size(0, 0));
    object.SetActive(false);
    return object.Add<Widget>();
}

// Centres the box half its height above the point, so that its lower edge rests there: a box 110
// high is centred at 55. With the pivot at the bottom middle, scaling makes it grow out of the
// point instead of around its centre.
Place StandingOnPoint(float width, float height) {
    return Place::Center(0, height / 2, width, height).WithPivot({0.5f, 0});
}

// Fully opaque until 0.4 seconds before the end, then down to nothing: for an end of 3 the fade
// starts at 2.6.
float FadeOut(float time, float end) {
    return Keyed(time, {{end - 0.4f, 1}, {end, 0}});
}

/// Pops up, drifts upwards by `rise`, and has faded after `seconds`.
Animation& AddFloatAway(SceneObject& object, float rise, float seconds) {
    // `home` is read once, while building, so each run starts from the same spot and rises don't
    // add up. The CanvasGroup is added to the moving object itself, because the clip overwrites
    // its alpha on every frame.
    auto pose = [=, fade = Handle(&object.Add<CanvasGroup>()), home = object.AnchoredPosition()](SceneObject& self,
                                                                                                 float time) {
        // OutBack shoots a little past full size and settles at 1.
        self.SetLocalScale(Keyed(time, {{0, 0.3f}, {0.28f, 1, EEase::OutBack}}));
        self.SetAnchoredPosition(home + Vec2(0, Keyed(time, {{0, 0}, {seconds, rise, EEase::OutQuad}})));
        fade->m_Alpha = FadeOut(time, seconds);
    };
    return object.Add<Animation>().AddClip({"FloatAway", seconds, pose});
}

// Both passes below use this, so hidden widgets neither push others aside nor cover a purchase.
std::vector<SceneObject*> ShownBubbles(const SceneObject& visitors) {
    std::vector<SceneObject*> bubbles;
    for (SceneObject* widget : visitors.Children())
        if (widget->IsActive())
            bubbles.push_back(widget);
    return bubbles;
}

/// Visitors wait side by side at the counter: their bubbles stand apart, as near their heads as they can.
void SpreadVisitorBubbles(const SceneObject& visitors) {
    constexpr float kGapPixels = 6;
    std::vector<SceneObject*> bubbles = ShownBubbles(visitors);
    // From left to right, so that only neighbours have to be compared.
    std::ranges::sort(bubbles, {}, [](const SceneObject* bubble) { return bubble->Position().x; });
    // Starts at the second bubble, so with none or one there is nothing to do. Bounds are measured
    // anew for each pair, which takes in the push that the left bubble has just had from the pair
    // before.
    for (std::size_t i = 1; i < bubbles.size(); ++i) {
        SceneObject& left = *bubbles[i - 1];
        SceneObject& right = *bubbles[i];
        // The widget is a point without a size, so its first child, the bubble, is measured.
        const Rect leftBounds = Pointer::ScreenBounds(*left.Children().front());
        const Rect rightBounds = Pointer::ScreenBounds(*right.Children().front());
        // If the left bubble ends at 200 and the right one starts at 180, this gives 200 + 6 - 180
        // = 26. Each then moves by 13, and a gap of 6 is left.
        const float overlap = leftBounds.max.x + kGapPixels - rightBounds.min.x;
        // Their heights on the screen have to cross as well; bubbles that stand one above the
        // other may share a column.
        const bool isLevel = leftBounds.min.y < rightBounds.max.y && rightBounds.min.y < leftBounds.max.y;
        if (overlap <= 0 || !isLevel)
            continue;
        // The widget is moved, not the bubble in it, so the bubble's own animation isn't
        // disturbed.
        left.SetPosition(left.Position() - Vec3(overlap / 2, 0, 0));
        right.SetPosition(right.Position() + Vec3(overlap / 2, 0, 0));
    }
}

/// Where purchases crowd, only the newest is drawn: figures on top of each other can't be read. Nor is one that a
/// visitor's bubble covers.
void HideCoveredPurchases(const SceneObject& pool, const SceneObject& visitors) {
    // In canvas units, unlike the bounds, which are in pixels. Both differences have to be smaller
    // for a clash: figures 100 across and 50 up from each other clash, but 100 across and 95 up do
    // not.
    constexpr Vec2 kLegibleDistance{170, 90};
    std::vector<Rect> bubbles;
    for (const SceneObject* bubble : ShownBubbles(visitors))
        bubbles.push_back(Pointer::ScreenBounds(*bubble->Children().front()));
    std::vector<SceneObject*> lines;
    for (const SceneObject* popup : pool.Children())
        if (popup->IsActive())
            lines.push_back(popup->Children().front());
    // They rise as they age.
    std::ranges::stable_sort(lines, {}, [](const SceneObject* line) { return line->AnchoredPosition().y; });
    // Only purchases that are drawn go in here, so one that is hidden can't hide another in turn.
    std::vector<Vec2> taken;
    for (const SceneObject* line : lines) {
        // Dividing by the pixels per unit makes the distance the same on every size of screen.
        const Vec2 at = Vec2(line->Position()) / Canvas::PixelsPerUnit();
        const Rect bounds = Pointer::ScreenBounds(*line);
        const bool isCovered =
            std::ranges::any_of(
                taken, [&](Vec2 other) { return glm::all(glm::lessThan(glm::abs(at - other), kLegibleDistance)); }) ||
            std::ranges::any_of(bubbles, [&](const Rect& bubble) { return !bubble.Intersect(bounds).IsEmpty(); });
        // Written on every pass, so a purchase comes back once nothing covers it. This is the
        // widget's own CanvasGroup; the fade of FloatAway works on the child's, and the two don't
        // overwrite each other.
        line->Parent()->Get<CanvasGroup>()->m_Alpha = isCovered ? 0 : 1;
        if (!isCovered)
            taken.push_back(at);
    }
}

void AddBuyPopup(SceneObject& pool) {
    auto& popup = AddWidget<CustomerBuyPopupUI>(pool, "Purchase");
    // HideCoveredPurchases needs this group on the widget and uses it without a check.
    popup.Object().Add<CanvasGroup>();
    // Has to stay the widget's first child, as HideCoveredPurchases takes that one for the line.
    SceneObject& group = popup.Object().AddChild("Line", StandingOnPoint(kPurchase.x, kPurchase.y));
    popup.m_PurchasedItemUIGrp = group;
    popup.m_PurchasedAnim = AddFloatAway(group, kPurchaseRise, kPurchaseSeconds);
    popup.m_PurchasedItemImage = AddIcon(group, "Item", kPurchaseItem, "items/basic_pack");
    popup.m_PurchasedItemAmount = AddLabel(group, "Amount", kPurchaseCount, "", kLight.Sized(34).Left());
    popup.m_PurchasedMoneyCostAmount =
        AddLabel(group, "Earning", Place::BottomBand(0, kEarningHeight), "", kLight.In(kCoin));
    popup.m_CardUIDisplay = AddCardFace(
        group, "Card", Place::Bottom(0, kPurchaseCardBottom, kPurchaseCardWidth, CardHeight(kPurchaseCardWidth)));
}

// Shared by customers and visitors; the caller adds the animation, since one kind fades away and
// the other stays. The bubble has to be the widget's first child, which is what gets measured when
// bubbles are spread.
CustomerEmotePopupUI& AddBubble(SceneObject& pool, const std::string& name, float size, Color color) {
    auto& bubble = AddWidget<CustomerEmotePopupUI>(pool, name);
    // The ball fills the top, and the extra 14 percent leaves room for the tail below: for a size
    // of 84 that is about 12.
    SceneObject& group = bubble.Object().AddChild("Bubble", StandingOnPoint(size, size * 1.14f));
    const float tail = size * 0.3f;
    // A square turned by 45 degrees, of which the lower corner shows as the tail. An inset shrinks
    // it on all sides alike, so the smaller one sits in the middle of the larger and leaves an
    // even rim.
    const auto addTail = [&](const char* tailName, float inset, Color tailColor) {
        const Place place = Place::Bottom(0, tail * 0.15f + inset, tail - 2 * inset, tail - 2 * inset);
        AddBox(group, tailName, place, tailColor, kTailCorner).Object().SetLocalRotation(Euler(0, 0, 45));
    };
    // Later children are drawn over earlier ones. The dark edge goes behind the ball, and the
    // coloured tail goes in front, where it covers the ball's lower edge and joins the two.
    addTail("TailEdge", 0, kInk);
    AddPanel(group, "Ball", Place::Top(0, 0, size, size), color, kRound);
    addTail("Tail", kOutline, color);
    bubble.m_Image = AddIcon(group, "Emote", Place::Top(0, size * 0.12f, size * 0.76f, size * 0.76f), "emotes/happy");
    bubble.m_Group = group;
    return bubble;
}

/// A visitor waits to be spoken to, and says so across its bubble.
void AddVisitorBubble(SceneObject& pool) {
    CustomerEmotePopupUI& bubble = AddBubble(pool, "Visitor", kVisitorBubble, kCoin.Lighter(0.45f));
    SceneObject& group = *bubble.m_Group;
    // Widens the group to the ribbon's 210, so that the ribbon lies within it and can be tapped at
    // its ends too. The height stays at 124 * 1.14, about 141, and is the shorter side that sets
    // the smallest scale.
    group.SetPlace(StandingOnPoint(kRibbon.x, group.Size().y));
    // However far the view is zoomed out, it stays big enough for a finger each way.
    bubble.m_SmallestScale = kTouch / std::min(group.Size().x, group.Size().y);
    // Smaller and higher than in a customer's bubble: it runs from 8 to about 82, which is where
    // the ribbon begins.
    bubble.m_Image->Object().SetPlace(Place::Top(0, kVisitorEmoteTop, kVisitorBubble * 0.6f, kVisitorBubble * 0.6f));
    Image& ribbon =
        AddPanel(group, "Ribbon", Place::Top(0, kVisitorBubble * 0.66f, kRibbon.x, kRibbon.y), kGo, kRibbon.y / 2);
    AddLabel(ribbon.Object(), "Label", kRibbonText, Tr("Tap to talk"), kLight.Sized(30));
    // Only an entrance and no fade, as the visitor goes on waiting for an answer.
    bubble.m_Anim = AddPopIn(group, 0.3f);
    // Only the picture pulses, so the text on the ribbon stays easy to read.
    AddPulse(bubble.m_Image->Object(), 0.12f);
    MakeTappable(group, true).m_OnClick.Add(bubble, &CustomerEmotePopupUI::OnPressEmote);
}

// Sets up what both managers have in common, so that purchases and emotes float at the same height
// and last equally long.
template <class Manager>
Manager& AddManager(Stage& stage, std::string name) {
    auto& manager = stage.AddScreen<Manager>(ELayer::Floor, std::move(name));
    manager.m_UIListGrp = manager.Object().AddChild("Pool", Place::Fill());
    manager.m_OffsetY = kHeightOverCaller;
    manager.m_DelayHideTime = kDisplaySeconds;
    stage.Link(manager.m_Camera);
    return manager;
}

CustomerEmotePopupUIManager& AddEmotes(Stage& stage) {
    constexpr int kBubbles = 14;
    constexpr int kVisitorBubbles = 4;
    auto& manager = AddManager<CustomerEmotePopupUIManager>(stage, "Emotes");
    // The list keeps the order of `kEmotePictures`, so the value of an emote type is also the
    // index of its sprite.
    for (const char* picture : kEmotePictures)
        manager.m_EmoteSpriteList.emplace_back(picture);
    for (int i = 0; i < kBubbles; ++i) {
        CustomerEmotePopupUI& bubble = AddBubble(*manager.m_UIListGrp, "Emote", kEmoteBubble, kWhite);
        // With a rise of 0 the emote pops up and fades on the spot.
        bubble.m_Anim = AddFloatAway(*bubble.m_Group, 0, kDisplaySeconds);
    }
    // Kept apart from the customers' pool, because only these bubbles are spread and only they
    // hide purchases.
    manager.m_NPCPopupUIListGrp = manager.Object().AddChild("Visitors", Place::Fill());
    for (int i = 0; i < kVisitorBubbles; ++i)
        AddVisitorBubble(*manager.m_NPCPopupUIListGrp);
    return manager;
}

// Makes one of the three forms of the line: a dark strip that fades by itself each time it is
// shown.
SceneObject& AddLineLayout(SceneObject& line, std::string name, float width) {
    SceneObject& strip =
        AddBox(line, std::move(name), Place::Size(width, kLineHeight), kInk.WithAlpha(0.9f), kRound).Object();
    strip.Add<HudArea>();
    // No entrance: in a busy shop the line changes several times a second.
    strip.Add<Tween>(
        TweenSettings{
            .to = kDisplaySeconds, .duration = kDisplaySeconds, .ease = EEase::Linear, .playsWhenShown = true},
        [fade = Handle(&strip.Add<CanvasGroup>())](SceneObject&, float time) {
            // The tween runs evenly from 0 to 3 in 3 seconds, so its value is the time in seconds
            // since the strip was shown.
            fade->m_Alpha = FadeOut(time, kDisplaySeconds);
        });
    return strip;
}

void AddTransactionLine(Stage& stage) {
    auto& group = stage.AddScreen<TransactionDisplayPopupGroup>(ELayer::Floor, "Transactions");
    // As wide as the widest of the three strips, which all lie in this one spot below the top bar.
    SceneObject& object = group.Object().AddChild("Line", Place::Top(0, kTopBarHeight + kGap, kSoldWidth, kLineHeight));
    auto& line = object.Add<TransactionUI>();
    group.m_TransactionUI = line;
    const TextStyle style = kBody.In(kWhite);

    SceneObject& sold = AddLineLayout(object, "Sold", kSoldWidth);
    line.m_ItemSoldGrp = sold;
    line.m_ItemImage = AddIcon(sold, "Item", kLineItem, "items/basic_pack");
    line.m_AmountText = AddLabel(sold, "Amount", kSoldCount, "", style.Left());
    line.m_PriceText = AddLabel(sold, "Earning", kSoldEarning, "", style.In(kCoin).Right());

    SceneObject& arrived = AddLineLayout(object, "Arrived", kArrivedWidth);
    line.m_ItemArrivedGrp = arrived;
    line.m_ItemImage2 = AddIcon(arrived, "Item", kLineItem, "items/basic_pack");
    line.m_AmountText2 = AddLabel(arrived, "Amount", kArrivedCount, "", style.In(kBuy.Lighter(0.45f)));

    // Spending has no item to show, so the price gets the whole strip.
    SceneObject& spent = AddLineLayout(object, "Spent", kSpentWidth);
    line.m_SpendMoneyGrp = spent;
    line.m_PriceText2 = AddLabel(spent, "Price", kSpentPrice, "", style.In(kRefuse.Lighter(0.3f)));
}

} // namespace

// Makes the pools of popups first and then adds one step to the purchases' pool that tidies up
// both on each frame. It needs the visitors' pool, so the emotes have to be built before it.
void BuildFloorPopups(Stage& stage) {
    constexpr int kPurchasePopups = 14;
    const auto& purchases = AddManager<CustomerBuyPopupUIManager>(stage, "Purchases");
    for (int i = 0; i < kPurchasePopups; ++i)
        AddBuyPopup(*purchases.m_UIListGrp);
    // A handle, which the step below can keep by value after this function has returned.
    const Handle<SceneObject> visitors = AddEmotes(stage).m_NPCPopupUIListGrp;
    // In one step, so that purchases give way to the bubbles where they stand in this frame.
    purchases.m_UIListGrp->Add<Animator>([visitors](const Animator& pool, float, float) {
        SpreadVisitorBubbles(*visitors);
        HideCoveredPurchases(pool.Object(), *visitors);
    });
    AddTransactionLine(stage);
}

} // namespace ff::scene
