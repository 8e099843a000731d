// The shop's hub, and the effects that answer a tap.
#include "cards/packs/OpenPackScreen.h"
#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/stands/SaleCardDisplayScreen.h"
#include "management/quests/QuestScreen.h"
#include "management/reports/OfflineReportScreen.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "management/upgrades/UpgradeScreen.h"
#include "platform/animation/Easing.h"
#include "platform/animation/ParticleSystem.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/shop/ShopScreen.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff::scene {

namespace {

// Adds the ring to the layer and returns the Animation that holds its one clip, so that the hub
// can play it without knowing the image.
Animation& AddTapRing(SceneObject& layer) {
    constexpr float kSeconds = 0.35f;
    constexpr float kRing = 150;
    Image& ring = AddIcon(layer, "TapRing", Place::Size(kRing, kRing), "fx/ring");
    // Keeps the ring unseen until the clip first runs. The clip's last key brings the alpha back
    // to 0, so nothing has to hide the ring afterwards.
    ring.m_Color.a = 0;
    return ring.Object().Add<Animation>().AddClip(
        {"Spread", kSeconds, [image = Handle(&ring)](SceneObject& object, float time) {
             // The scale runs from 0.3 to 1, so the 150-wide ring opens from 45 to its full size
             // while it fades from 0.8 to nothing.
             object.SetLocalScale(Keyed(time, {{0, 0.3f}, {kSeconds, 1, EEase::OutCubic}}));
             image->m_Color.a = Keyed(time, {{0, 0.8f}, {kSeconds, 0, EEase::InQuad}});
         }});
}

// Returns the parent of the pooled effects, not a single effect. The children start hidden and
// must be activated to be seen.
SceneObject& AddTapSparkles(SceneObject& layer) {
    constexpr int kPoolSize = 10;
    // Also the longest particle lifetime below. If a particle could outlive this span, the effect
    // would be hidden while it was still in flight.
    constexpr float kSeconds = 0.6f;
    SceneObject& pool = layer.AddChild("TapSparkles", Place::Fill());
    for (int i = 0; i < kPoolSize; ++i)
        AddOneShot(pool, kSeconds)
            .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                                  .colors = {theme::kCoin, theme::kStorePoint},
                                                  .burst = 10,
                                                  .lifetime = {0.35f, kSeconds},
                                                  .size = {36, 64},
                                                  .speed = {250, 520},
                                                  .drag = 3,
                                                  .spin = 200});
    return pool;
}

} // namespace

void BuildShopHub(Stage& stage) {
    auto& hub = Scene::Create("ShopHub").Add<ShopGameMode>();
    // The ring is a single object, so a new tap can only restart it, whereas the sparkles have ten
    // children and up to ten bursts can overlap.
    hub.m_GlobalTapVFX = AddTapRing(stage.Layer(ELayer::Effects));
    hub.m_TapVFXGrp = AddTapSparkles(stage.Layer(ELayer::Effects));
    stage.Link(hub.m_Camera);
    stage.Link(hub.m_CustomerManager);
    stage.Link(hub.m_OfflineReportScreen);
    stage.Link(hub.m_RestockManager);
    stage.Link(hub.m_ShelfScreen);
    stage.Link(hub.m_UpgradeScreen);
    stage.Link(hub.m_OpenPackScreen);
    stage.Link(hub.m_QuestScreen);
    stage.Link(hub.m_SaleCardDisplayScreen);
    stage.Link(hub.m_GhostCardDisplayScreen);
    stage.Link(hub.m_ShopScreen);
}

} // namespace ff::scene
