/*
 * Checks the HP bar's fill amounts over time and the MP bar's highlighted pips, with bare images
 * standing in for the artwork.
 */
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/props/HPBar.h"
#include "shopfloor/props/MPBar.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(Bars, TheTrailWaitsThenFollowsDamageAndTheBarGrowsToAHeal) {
    Handle<HPBar> bar;
    Engine engine([&] {
        SceneObject& object = Scene::Create("Bar");
        bar = object.Add<HPBar>();
        for (Handle<Image>* fill : {&bar->m_HPBar_Top, &bar->m_HPBar_Delay, &bar->m_HPBar_HealMax})
            *fill = object.Add<Image>();
        bar->m_HPText = object.Add<Label>();
    });
    // The fill is 1250.5 / 5002 = 0.25 exactly, while the text drops the fraction.
    bar->UpdateHP(1250.5f, 5002, "HP ");
    EXPECT_EQ(bar->m_HPText->Shown(), "HP 1,250");
    engine.Run(0.9f);
    // After 0.9 seconds the trail is still full; by 1.9 it has caught up.
    EXPECT_EQ(bar->m_HPBar_Delay->m_FillAmount, 1);
    engine.Run(1);
    EXPECT_EQ(bar->m_HPBar_Delay->m_FillAmount, 0.25f);

    // Of the 75 points 50 are the heal, so the top bar starts at 25 / 100 and grows to 75 / 100.
    bar->UpdateHealHP(75, 50, 100, "");
    EXPECT_EQ(bar->m_HPBar_Top->m_FillAmount, 0.25f);
    engine.Run(2);
    EXPECT_EQ(bar->m_HPBar_Top->m_FillAmount, 0.75f);
}

TEST(Bars, ACostLightsTheTopPipsOnlyIfItCanBePaid) {
    Engine engine;
    SceneObject& object = Scene::Create("Bar");
    auto& bar = object.Add<MPBar>();
    for (int pip = 0; pip < 4; ++pip)
        bar.m_HighlightMPList.push_back(object.Add<Image>());
    const auto lit = [&](int mp, int cost) {
        bar.HighlightMP(mp, cost);
        std::string pips;
        for (const auto& pip : bar.m_HighlightMPList)
            pips += pip->IsEnabled() ? '*' : '.';
        return pips;
    };
    // Three points fill pips 0 to 2, and a cost of 2 lights the upper two of these. One point
    // cannot pay, so nothing lights.
    EXPECT_EQ(lit(3, 2), ".**.");
    EXPECT_EQ(lit(1, 2), "....");
}

} // namespace
} // namespace ff
