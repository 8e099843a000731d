/*
 * Makes the button with its icon, caption, countdown bar and waiting count, then stores their
 * handles in the HUD's record for other code to drive. The tap clip scales only the icon, while
 * the arrival clip moves and fades a separate popup. No tap handler is bound here.
 */
#include "platform/ui/Canvas.h"
#include "scene/hud/HudParts.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The button over the bottom bar: the icon at its left, the caption over the countdown, and the customers waiting in
/// a pill at its corner.
const Place kCallButton = Place::Bottom(0, kBottomBarHeight + 24, 460, 150);
constexpr float kCallCorner = 44;
const Place kCallIcon = Place::Left(10, 4, 120, 120);
// The icon ends at 10 + 120 = 130, so the text starts at 136; the last inset, 66, clears the
// countdown, whose top is at 14 + 48 = 62.
const Place kCallCaption = Place::Fill(136, 8, 18, 66);
const Place kCountdown = Place::BottomRight(22, 14, 290, 48);
const Place kWaiting = Place::TopRight(-6, -58, 180, 68);

/// "+1" or "+2" beside a person rises over the button when customers arrive.
const Place kArrival = Place::Top(-130, -70, 170, 64);
const Place kArrivalIcon = Place::Right(10, 0, 64, 64);
// Its 96 units end where the icon begins: 170 - 10 - 64 = 96.
const Place kArrivalCount = Place::Left(0, 0, 96, 64);
constexpr float kArrivalRise = 80;

Animation& AddTapWave(SceneObject& icon) {
    constexpr float kSeconds = 0.22f;
    return icon.Add<Animation>().AddClip({"Tap", kSeconds, [](SceneObject& target, float t) {
                                              target.SetLocalScale(Keyed(t, {{0, 1}, {0.07f, 1.2f}, {kSeconds, 1}}));
                                          }});
}

void AddArrivalPopup(CallCustomerButton& call) {
    static constexpr float kSeconds = 0.9f;
    SceneObject& popup = call.object->AddChild("Arrival", kArrival);
    SceneObject& floater = popup.AddChild("Floater", Place::Fill());
    auto& fade = floater.Add<CanvasGroup>();
    fade.m_Alpha = 0;
    AddIcon(floater, "Icon", kArrivalIcon, "icons/person");
    // Both counts share one place, so only one should be active at a time; "+2" starts hidden.
    call.addedOne = AddLabel(floater, "One", kArrivalCount, "+1", kLight.Sized(54)).Object();
    call.addedTwo = AddLabel(floater, "Two", kArrivalCount, "+2", kLight.Sized(54).In(kCoin)).Object();
    call.addedTwo->SetActive(false);
    call.addedPopup = popup;
    call.addedAnimation = floater.Add<Animation>().AddClip(
        {"Float", kSeconds, [&fade](SceneObject& target, float t) {
             target.SetAnchoredPosition({0, Keyed(t, {{0, 0}, {kSeconds, kArrivalRise, EEase::OutCubic}})});
             fade.m_Alpha = Keyed(t, {{0.5f, 1}, {kSeconds, 0}});
         }});
}

} // namespace

void BuildCallCustomerButton(Hud& hud, SceneObject& layer) {
    const KitButton blank = AddBlankButton(layer, "CallCustomer", kCallButton, kBuy, kCallCorner);
    Image& icon = AddIcon(blank.face, "Icon", kCallIcon, "icons/call_customer");
    AddLabel(blank.face, "Caption", kCallCaption, Tr("Call a customer"), kLight.Sized(38));
    const Bar countdown = AddBar(blank.face, "Countdown", kCountdown, kCoin);
    const Amount count = AddPill(blank.object, "Customers", kWaiting, "icons/person");

    CallCustomerButton& call = hud.m_CallCustomer;
    call.object = blank.object;
    call.button = blank.button;
    call.countdownFill = countdown.fill;
    call.countdownText = countdown.label;
    call.customerCountText = count.label;
    call.tapWave = AddTapWave(icon.Object());
    // Needs `call.object`, set above, as the popup's parent; as its child, the popup is hidden
    // along with the button.
    AddArrivalPopup(call);
    AddPopIn(blank.object);
    blank.object.SetActive(false);
}

} // namespace ff::scene
