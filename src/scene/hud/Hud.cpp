#include "scene/hud/Hud.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/floor/ClearOfHud.h"
#include "scene/hud/HudParts.h"
#include "shell/widgets/TopUIOffset.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kEdgeWidth = 168;
constexpr float kEdgeSpacing = 38;
/// The floor's buttons stand over the bottom bar: the warehouse at the left, and the rush beside the call button.
constexpr float kFloorButtonsBottom = kBottomBarHeight + 36;
const Place kWarehouse = Place::BottomLeft(22, kFloorButtonsBottom, kEdgeButton, kEdgeButton);
const Place kMegaBlast = Place::Bottom(330, kFloorButtonsBottom, kEdgeButton, kEdgeButton);
constexpr float kBoostBob = 4;

/// A column that hangs from the balances, on the left (0) or the right (1), and ends where its last caption stays
/// clear of the bottom bar. Without a layout its children are placed from its top.
SceneObject& AddEdge(SceneObject& layer, std::string name, float side, bool hasLayout = true) {
    const Place place{.anchorMin = {side, 0},
                      .anchorMax = {side, 1},
                      .pivot = {side, 1},
                      .position = {0, -kTopBarHeight - kGap},
                      .size = {kEdgeWidth, -kTopBarHeight - kGap - kBottomBarHeight - kEdgeCaptionReach}};
    SceneObject& edge = hasLayout ? AddColumnLayout(layer, std::move(name), place, kEdgeSpacing)
                                  : layer.AddChild(std::move(name), place);
    // On a short display a long column goes on beside itself, towards the middle.
    if (auto* column = edge.Get<VerticalLayout>())
        column->m_WrapStep = side > 0 ? -kEdgeWidth : kEdgeWidth;
    edge.Add<TopUIOffset>();
    return edge;
}

/// Sets the balances off from a busy floor.
void AddTopShade(SceneObject& layer) {
    Place place = Place::TopBand(0, 1.5f * kTopBarHeight);
    place.size.x = WholeDisplay().size.x;
    AddBox(layer, "TopShade", place, kBackdrop.WithAlpha(0.6f), 0).m_BottomColor = kBackdrop.WithAlpha(0);
}

/// Each boost has a place of its own, so that one that comes back never moves the others under a finger. The coin
/// and the gem boost take turns in the third.
void BuildBoostButtons(Hud& hud, SceneObject& layer) {
    SceneObject& edge = AddEdge(layer, "Boosts", 0, false);
    const auto slot = [](int index) {
        return Place::Top(0, static_cast<float>(index) * (kEdgeButton + kEdgeSpacing), kEdgeButton, kEdgeButton);
    };
    hud.m_Boosts = {AddEdgeButton(edge, {"Customers", "icons/boost_customer", Term("Crowd"), kStorePoint}, slot(0)),
                    AddEdgeButton(edge, {"Restock", "icons/boost_restock", Term("Express"), kStorePoint}, slot(1)),
                    AddEdgeButton(edge, {"Coins", "icons/boost_money", Term("Coins"), kStorePoint}, slot(2)),
                    AddEdgeButton(edge, {"Gems", "icons/boost_gems", Term("Gems"), kStorePoint}, slot(2))};
    for (const HudButton& boost : hud.m_Boosts) {
        AddBob(boost.icon->Object(), kBoostBob);
        boost.object->SetActive(false);
    }
}

// Those that come and go stand last, so that the others keep their places.
void BuildFeatures(Hud& hud, SceneObject& layer) {
    SceneObject& edge = *(hud.m_Features = AddEdge(layer, "Features", 1));
    hud.m_Packs = AddEdgeButton(edge, {"Packs", "icons/packs", Term("Packs"), kGo});
    hud.m_Leaderboard = AddEdgeButton(edge, {"Leaderboard", "icons/leaderboard", Term("Ranking"), kFeatureColor});
    hud.m_Reports = AddEdgeButton(edge, {"Reports", "icons/report", Term("Report"), kFeatureColor});
    hud.m_GhostPacks = AddEdgeButton(edge, {"GhostPacks", "packs/ghost", Term("Ghosts"), kFeatureColor});
    hud.m_MagicCircle = AddEdgeButton(edge, {"MagicCircle", "icons/magic_circle", Term("Magic"), kFeatureColor});
    hud.m_SpecialEvent = AddEdgeButton(edge, {"SpecialEvent", "icons/event", Term("Event"), kFame});
    hud.m_DailyReward = AddEdgeButton(edge, {"DailyReward", "icons/daily", Term("Daily"), kBuy});
    SetAllActive(
        {hud.m_GhostPacks.object, hud.m_MagicCircle.object, hud.m_SpecialEvent.object, hud.m_DailyReward.object},
        false);
}

Animation& AddEdgeFade(SceneObject& layer) {
    constexpr float kSeconds = 0.2f;
    const std::array edges{&layer.Find("Boosts")->Add<CanvasGroup>(), &layer.Find("Features")->Add<CanvasGroup>()};
    const auto fade = [edges](bool isFadingIn) {
        return [=](SceneObject&, float seconds) {
            const float done = Clamp01(seconds / kSeconds);
            for (CanvasGroup* edge : edges) {
                edge->m_Alpha = isFadingIn ? done : 1 - done;
                edge->m_TakesInput = isFadingIn;
            }
        };
    };
    return layer.AddChild("EdgeFade")
        .Add<Animation>()
        .AddClip({"FadeInCanvasGroup", kSeconds, fade(true)})
        .AddClip({"FadeOffCanvasGroup", kSeconds, fade(false)});
}

void BuildFloorButtons(Hud& hud, SceneObject& layer) {
    hud.m_Warehouse = AddEdgeButton(layer, {"Warehouse", "icons/crate", Term("Stock"), kFeatureColor}, kWarehouse);
    hud.m_MegaBlast = AddEdgeButton(layer, {"MegaBlast", "icons/mega_blast", Term("Rush!"), kRefuse}, kMegaBlast);
    hud.m_MegaBlast.object->SetActive(false);
    BuildCallCustomerButton(hud, layer);
}

} // namespace

/// The floor's signs keep out from under these.
void MarkHudAreas(const Hud& hud, SceneObject& layer) {
    for (const HudButton& boost : hud.m_Boosts)
        boost.object->Add<HudArea>();
    for (SceneObject* feature : hud.m_Features->Children())
        feature->Add<HudArea>();
    for (const char* path : {"Top/Bar", "Warehouse", "MegaBlast", "CallCustomer", "BottomBar"})
        layer.Find(path)->Add<HudArea>();
}

void BuildHud(Stage& stage) {
    SceneObject& layer = stage.Layer(ELayer::Hud);
    auto& hud = layer.Add<Hud>();
    AddTopShade(layer);
    BuildBoostButtons(hud, layer);
    BuildFeatures(hud, layer);
    hud.m_EdgeFade = AddEdgeFade(layer);
    BuildFloorButtons(hud, layer);
    AddSheetCurtain(layer);
    BuildCurrencyBar(hud, layer);
    BuildBottomBar(hud, layer);
    MarkHudAreas(hud, layer);
    BuildRewardEffects(hud, stage.Layer(ELayer::Effects));
}

} // namespace ff::scene
