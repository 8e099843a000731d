#include "scene/GameScene.h"

#include "scene/Builders.h"
#include "scene/Managers.h"
#include "scene/floor/ShopFloor.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Stage.h"

namespace ff::scene {

// The order matters twice: components wake in it, and within a layer a later screen covers an earlier one.
void BuildGameScene() {
    BuildManagers();
    BuildShopFloor();
    Stage stage;

    // The floor's life, and the frame around it.
    BuildTouchInput(stage);
    BuildHud(stage);
    BuildShopHub(stage);
    BuildCustomers(stage);
    BuildFloorPopups(stage);

    // Management.
    BuildRestockScreen(stage);
    BuildShelfScreen(stage);
    BuildUpgradeScreen(stage);
    BuildInventoryScreen(stage);
    BuildLoanScreen(stage);
    BuildTradeScreen(stage);
    BuildLeaderboard(stage);
    BuildMonthlyReward(stage);
    BuildQuestScreen(stage);
    BuildShopReport(stage);
    BuildDailyReward(stage);
    BuildSpecialEvents(stage);
    BuildAwayReport(stage);

    // Cards.
    BuildCardSheen(stage);
    BuildPackStorage(stage);
    BuildPackReveal(stage);
    BuildGhostPacks(stage);
    BuildDestinyCardTutorial(stage);
    BuildAlbums(stage);
    BuildSaleStands(stage);
    BuildPedestals(stage);
    BuildDestinyPowers(stage);
    BuildMagicCircle(stage);

    // Services and prompts.
    BuildSettings(stage);
    BuildNaming(stage);
    BuildAchievements(stage);
    BuildBoosts(stage);
    BuildNewsletter(stage);
    BuildPromotions(stage);
    BuildRatePrompt(stage);
    BuildGemShop(stage);

    // What covers everything else.
    BuildShopPrompts(stage);
    BuildAccountLinkPrompts(stage);
    BuildUpdatingOverlay(stage);
    BuildTutorial(stage);
    BuildLoadingScreen(stage);
    BuildPlayLeasePrompt(stage);
    BuildSupportPrompts(stage);
    BuildKeepShopPrompt(stage);
    BuildConsent(stage);
    BuildExitPrompts(stage);
    BuildProfileSignIn(stage);
    BuildKeyboardSheet(stage);

    stage.Finish();
}

} // namespace ff::scene
