#include "platform/ui/Canvas.h"
#include "scene/hud/HudParts.h"

namespace ff::scene {

using namespace theme;

namespace {

Animation& AddTapWave(SceneObject& icon) {
    constexpr float kSeconds = 0.22f;
    return icon.Add<Animation>().AddClip({"Tap", kSeconds, [](SceneObject& target, float t) {
                                              target.SetLocalScale(Keyed(t, {{0, 1}, {0.07f, 1.2f}, {kSeconds, 1}}));
                                          }});
}

void AddArrivalPopup(CallCustomerButton& call) {
    static constexpr float kSeconds = 0.9f;
    SceneObject& popup = call.object->AddChild("Arrival", Place::Top(-130, -70, 170, 64));
    SceneObject& floater = popup.AddChild("Floater", Place::Fill());
    auto& fade = floater.Add<CanvasGroup>();
    fade.m_Alpha = 0;
    AddIcon(floater, "Icon", Place::Right(10, 0, 64, 64), "icons/person");
    call.addedOne = AddLabel(floater, "One", Place::Left(0, 0, 96, 64), "+1", kLight.Sized(54)).Object();
    call.addedTwo = AddLabel(floater, "Two", Place::Left(0, 0, 96, 64), "+2", kLight.Sized(54).In(kCoin)).Object();
    call.addedTwo->SetActive(false);
    call.addedPopup = popup;
    call.addedAnimation = floater.Add<Animation>().AddClip(
        {"Float", kSeconds, [&fade](SceneObject& target, float t) {
             target.SetAnchoredPosition({0, Keyed(t, {{0, 0}, {kSeconds, 80, EEase::OutCubic}})});
             fade.m_Alpha = Keyed(t, {{0.5f, 1}, {kSeconds, 0}});
         }});
}

} // namespace

void BuildCallCustomerButton(Hud& hud, SceneObject& layer) {
    const KitButton blank =
        AddBlankButton(layer, "CallCustomer", Place::Bottom(0, kBottomBarHeight + 24, 460, 150), kBuy, 44);
    Image& icon = AddIcon(blank.face, "Icon", Place::Left(10, 4, 120, 120), "icons/call_customer");
    AddLabel(blank.face, "Caption", Place::Fill(136, 8, 18, 66), Tr("Call a customer"), kLight.Sized(38));
    const Bar countdown = AddBar(blank.face, "Countdown", Place::BottomRight(22, 14, 290, 48), kCoin);
    const Amount count = AddPill(blank.object, "Customers", Place::TopRight(-6, -58, 180, 68), "icons/person");

    CallCustomerButton& call = hud.m_CallCustomer;
    call.object = blank.object;
    call.button = blank.button;
    call.countdownFill = countdown.fill;
    call.countdownText = countdown.label;
    call.customerCountText = count.label;
    call.tapWave = AddTapWave(icon.Object());
    AddArrivalPopup(call);
    AddPopIn(blank.object);
    blank.object.SetActive(false);
}

} // namespace ff::scene
