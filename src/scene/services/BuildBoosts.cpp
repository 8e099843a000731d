/*
 * Builds what the player sees around boosts: two banners that announce an effect, one prompt
 * shared by the five boosts, and a clock on the HUD. A press on a boost's button does not start it
 * but calls Offer on the prompt, together with the action that grants the boost. The HUD and the
 * CustomerWaypoint have to be on the stage before BuildBoosts runs, as it looks both up. The
 * callbacks hold handles and test them, so a press after a screen is gone does nothing.
 */
#include "platform/animation/ParticleSystem.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Kit.h"
#include "services/adverts/AdManager.h"
#include "services/boosts/BoostPrompt.h"
#include "services/boosts/WatchAdScreen.h"
#include "shopfloor/customers/CustomerWaypoint.h"

namespace ff::scene {

using namespace theme;

namespace {

/// A banner that says what the boost did, in a shower of sparks.
SceneObject& AddBoostEffect(SceneObject& parent, float height, std::string_view icon, Text text) {
    SceneObject& effect = AddNotice(parent, icon, std::move(text), kStorePoint);
    // Both banners share a parent, so the height keeps them apart: 520 for one and 360 for the
    // other.
    effect.SetAnchoredPosition({0, height});
    SceneObject& sparks = effect.AddChild("Sparks");
    // Moves the sparks ahead of the notice's own icon and text in the order of children, so that
    // they do not cover them.
    sparks.SetSiblingIndex(0);
    sparks.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                                .colors = {kWhite, kCoin, kCoin.Lighter(0.5f)},
                                                .burst = 44,
                                                .lifetime = {0.7f, 1.4f},
                                                .size = {44, 104},
                                                .speed = {250, 800},
                                                .spread = {300, 30, 0},
                                                .drag = 2,
                                                .spin = 200});
    return effect;
}

/// The picture and what it does over how long it lasts, with room for a line more than a pitch has.
constexpr Vec2 kOfferSize{820, 780};
const Place kDuration = Place::TopBand(556, 60);
/// Under the third boost's place on the left edge, which the others never take.
const Place kClock = Place::Top(0, 3 * (kEdgeButton + 38), 150, 64);

// Title, picture, effect and duration are kept as members because one prompt serves all the
// boosts; the texts and the picture given here are just a start.
BoostPrompt& BuildBoostPrompt(Stage& stage) {
    auto& prompt = stage.AddScreen<BoostPrompt>(ELayer::Prompts, "Boost");
    const Panel panel = AddPrompt(prompt, Tr("Crowd"), kOfferSize);
    prompt.m_Title = panel.title;
    // The order is Crowd, Express, Coins, Gems, Rush, the one in which BuildBoosts connects the
    // buttons.
    prompt.m_Pictures = {Sprite("icons/boost_customer"), Sprite("icons/boost_restock"), Sprite("icons/boost_money"),
                         Sprite("icons/boost_gems"), Sprite("icons/mega_blast")};
    prompt.m_Picture = AddPitch(panel.body, "icons/boost_customer", kStorePoint, "");
    // AddPitch does not return its text, so the label is looked up by name; the name must match
    // the one AddPitch gives it.
    prompt.m_Effect = panel.body.Find("Message")->Get<Label>();
    prompt.m_Duration = AddLabel(panel.body, "Duration", kDuration, "", kHeading);

    // Two sets of answers fill the same area: this one to take or refuse the boost, and below it a
    // single OK. The prompt keeps both groups so that it can show one at a time.
    SceneObject& take = panel.body.AddChild("Take", Place::Fill());
    AddAnswer(take, "Cancel", EAnswer::Left, Tr("Not now"), kGo).m_OnClick.Add(prompt, &ModalScreen::CloseScreen);
    AddAnswer(take, "Start", EAnswer::Right, Tr("Start")).m_OnClick.Add(prompt, &BoostPrompt::OnPressTake);
    prompt.m_TakeGrp = take;
    SceneObject& nothing = panel.body.AddChild("NothingToDo", Place::Fill());
    AddAnswer(nothing, "Ok", EAnswer::Only, Tr("OK")).m_OnClick.Add(prompt, &ModalScreen::CloseScreen);
    prompt.m_NothingToDoGrp = nothing;

    // The clock hangs beside the boost buttons on the HUD and not in the prompt, so closing the
    // prompt does not take it away. It starts hidden.
    const Amount clock =
        AddPill(*Stage::Get<Hud>().m_Boosts[0].object->Parent(), "Clock", kClock, "icons/boost_customer");
    prompt.m_ClockGrp = clock.object;
    prompt.m_ClockIcon = clock.icon;
    prompt.m_ClockText = clock.label;
    clock.object.SetActive(false);
    return prompt;
}

/// Asks before `grant`, on the boost's button.
void Ask(Button& button, BoostPrompt& prompt, EBoost boost, std::function<void()> grant) {
    // The boost and its action are copied into the callback, as the parameters are gone by the
    // time the button is pressed.
    button.m_OnClick.Add([prompt = Handle<BoostPrompt>(prompt), boost, grant] {
        if (prompt)
            prompt->Offer(boost, grant);
    });
}

} // namespace

void BuildBoosts(Stage& stage) {
    auto& boosts = stage.AddScreen<WatchAdScreen>(ELayer::Effects, "BoostEffects");
    boosts.m_CustomerBoostVFX =
        AddBoostEffect(boosts.Object(), 520, "icons/boost_customer", Tr("Big spenders are coming!"));
    boosts.m_RestockTimeBoostVFX =
        AddBoostEffect(boosts.Object(), 360, "icons/boost_restock", Tr("Orders skip one hour!"));

    // Comes before the buttons are connected, since each of them needs the prompt.
    BoostPrompt& prompt = BuildBoostPrompt(stage);
    const Hud& hud = Stage::Get<Hud>();
    const auto& buttons = hud.m_Boosts;
    // Turns a method of WatchAdScreen into an action without arguments. The inner lambda copies
    // the handle and the method, so it outlives this function: grant(&WatchAdScreen::OpenScreen)
    // yields an action that calls OpenScreen on `boosts` if it still exists.
    const auto grant = [handle = Handle<WatchAdScreen>(boosts)](void (WatchAdScreen::*open)()) {
        return [handle, open] {
            if (handle)
                (*handle.*open)();
        };
    };
    // The AdIndex values pick the button, so they must agree with the order of the HUD's m_Boosts.
    Ask(*buttons[AdIndex::kCustomerBoost].button, prompt, EBoost::Crowd, grant(&WatchAdScreen::OpenScreen));
    Ask(*buttons[AdIndex::kRestockBoost].button, prompt, EBoost::Express,
        grant(&WatchAdScreen::OpenReduceRestockTimeScreen));
    Ask(*buttons[AdIndex::kMoneyBoost].button, prompt, EBoost::Coins, grant(&WatchAdScreen::OpenMoneyBoostScreen));
    Ask(*buttons[AdIndex::kGemBoost].button, prompt, EBoost::Gems, grant(&WatchAdScreen::OpenGemBoostScreen));
    // This boost has a button of its own and is granted by the CustomerWaypoint, without the
    // WatchAdScreen.
    Ask(*hud.m_MegaBlast.button, prompt, EBoost::Rush,
        [spawner = Handle<CustomerWaypoint>(Stage::Get<CustomerWaypoint>())] {
            if (spawner)
                spawner->OnPressMegaBlastButton();
        });
}

} // namespace ff::scene
