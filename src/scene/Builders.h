// One builder for each screen. Each is defined in the file of its name, in its subsystem's folder.
#pragma once

namespace ff::scene {

// A declaration is enough, as the builders take it by reference; scene/kit/Stage.h has the class
// itself.
class Stage;

// ---- customers/
void BuildShopHub(Stage& stage);
void BuildCustomers(Stage& stage);
void BuildFloorPopups(Stage& stage);
// Called among the management screens, after BuildSpecialEvents: the calls in BuildGameScene, not
// the order here, decide what wakes first and what covers what.
void BuildAwayReport(Stage& stage);

// ---- shell/
void BuildTouchInput(Stage& stage);
// Called after BuildTutorial, so on a shared layer it covers the tutorial.
void BuildLoadingScreen(Stage& stage);
void BuildSettings(Stage& stage);
void BuildNaming(Stage& stage);
void BuildExitPrompts(Stage& stage);
// The last one called, so within its layer no other screen built here covers it.
void BuildKeyboardSheet(Stage& stage);

// ---- management/
void BuildRestockScreen(Stage& stage);
void BuildShelfScreen(Stage& stage);
void BuildUpgradeScreen(Stage& stage);
void BuildInventoryScreen(Stage& stage);
void BuildLoanScreen(Stage& stage);
void BuildTradeScreen(Stage& stage);
void BuildQuestScreen(Stage& stage);
void BuildShopReport(Stage& stage);
void BuildDailyReward(Stage& stage);
void BuildSpecialEvents(Stage& stage);
// Opens the last group of calls, those whose screens cover the rest.
void BuildShopPrompts(Stage& stage);

// ---- cards/
void BuildCardSheen(Stage& stage);
void BuildPackStorage(Stage& stage);
void BuildPackReveal(Stage& stage);
void BuildGhostPacks(Stage& stage);
void BuildDestinyCardTutorial(Stage& stage);
void BuildAlbums(Stage& stage);
void BuildSaleStands(Stage& stage);
void BuildPedestals(Stage& stage);
void BuildDestinyPowers(Stage& stage);
void BuildMagicCircle(Stage& stage);

// ---- tutorial/
void BuildTutorial(Stage& stage);

// ---- backend/
void BuildLeaderboard(Stage& stage);
void BuildMonthlyReward(Stage& stage);
void BuildUpdatingOverlay(Stage& stage);
void BuildAccountLinkPrompts(Stage& stage);
// Called after BuildAccountLinkPrompts on the same System layer, so its prompt covers theirs.
void BuildKeepShopPrompt(Stage& stage);
void BuildProfileSignIn(Stage& stage);
void BuildPlayLeasePrompt(Stage& stage);

// ---- services/
void BuildAchievements(Stage& stage);
void BuildConsent(Stage& stage);
void BuildBoosts(Stage& stage);
void BuildGemShop(Stage& stage);
void BuildNewsletter(Stage& stage);
void BuildPromotions(Stage& stage);
void BuildRatePrompt(Stage& stage);
void BuildSupportPrompts(Stage& stage);

} // namespace ff::scene
