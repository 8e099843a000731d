#include "platform/animation/ParticleSystem.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "services/adverts/AdManager.h"
#include "services/boosts/WatchAdScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

/// A banner that says what the boost did, in a shower of sparks.
SceneObject& AddBoostEffect(SceneObject& parent, float height, std::string_view icon, Text text) {
    SceneObject& effect = AddNotice(parent, icon, std::move(text), kStorePoint);
    effect.SetAnchoredPosition({0, height});
    SceneObject& sparks = effect.AddChild("Sparks");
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

} // namespace

void BuildBoosts(Stage& stage) {
    auto& boosts = stage.AddScreen<WatchAdScreen>(ELayer::Effects, "BoostEffects");
    boosts.m_CustomerBoostVFX =
        AddBoostEffect(boosts.Object(), 520, "icons/boost_customer", Tr("Big spenders are coming!"));
    boosts.m_RestockTimeBoostVFX =
        AddBoostEffect(boosts.Object(), 360, "icons/boost_restock", Tr("Orders skip one hour!"));

    const auto& buttons = Stage::Get<Hud>().m_Boosts;
    buttons[AdIndex::kCustomerBoost].button->m_OnClick.Add(boosts, &WatchAdScreen::OpenScreen);
    buttons[AdIndex::kRestockBoost].button->m_OnClick.Add(boosts, &WatchAdScreen::OpenReduceRestockTimeScreen);
    buttons[AdIndex::kMoneyBoost].button->m_OnClick.Add(boosts, &WatchAdScreen::OpenMoneyBoostScreen);
    buttons[AdIndex::kGemBoost].button->m_OnClick.Add(boosts, &WatchAdScreen::OpenGemBoostScreen);
}

} // namespace ff::scene
