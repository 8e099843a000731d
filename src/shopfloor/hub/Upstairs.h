// What the shop floor asks of the screens, stands and cards on the floors above it, which it names but can't see. Each
// call does what the method of the same name does; the floor that owns the class defines it (`cards/Upstairs.cpp`,
// `management/Upstairs.cpp`, `services/Upstairs.cpp`), as management defines what the backend's GrantGoods.h declares.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ServiceEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "core/state/CardVariant.h"
#include "platform/Handle.h"
#include "platform/List.h"
#include "platform/text/Text.h"
#include "shopfloor/inventory/StockItem.h"
#include "shopfloor/offline/OfflineRules.h"

namespace ff {

class CardUI;
class GhostCardDisplayScreen;
class ModalScreen;
class OfflineReportScreen;
class OpenPackScreen;
class RestockScreen;
class SaleCardDisplayScreen;
class SaleCardSelector;
class SceneObject;
class ShelfScreen;
class ShelfSelector;
class ShelfUnlockRoom;
class ShopScreen;
class SpecialEventScreen;
class UpgradeScreen;
struct CustomerProfile;

namespace Upstairs {

// ---- Each screen as a screen: whether it is open, and opening it

ModalScreen& AsScreen(ShelfScreen& screen);
ModalScreen& AsScreen(UpgradeScreen& screen);
ModalScreen& AsScreen(OpenPackScreen& screen);
ModalScreen& AsScreen(SaleCardDisplayScreen& screen);
ModalScreen& AsScreen(GhostCardDisplayScreen& screen);
ModalScreen& AsScreen(ShopScreen& screen);

// ---- cards/

void OnPressSelectDisplay(SaleCardDisplayScreen& screen, int index);
void OnPressSelectDisplay(GhostCardDisplayScreen& screen, int index);
BigNumberValue OnCardSold(SaleCardDisplayScreen& screen, int index);
/// The stand whose card the customer buys, or -1.
int CustomerCheckBuy(const SaleCardSelector& stands, const CustomerProfile& customerProfile);
bool HasCardOnDisplay(const SaleCardSelector& stands);
void HighlightCardPack(OpenPackScreen& screen, int tier);
void EvaluateCardPackAmountUI(OpenPackScreen& screen);
SceneObject& Object(CardUI& card);
void ShowCard(CardUI& card, CardVariant variant, bool isDimensionCard);
void SetIsUnlocked(CardUI& card, bool isUnlocked);

// ---- management/

void UpdateShelfType(ShelfScreen& screen, EShelfType shelfType, bool refreshUI, ShelfSelector* shelf);
int GetShelfRoomIndex(const ShelfScreen& screen, EShelfType shelf);
/// All furniture, in reverse scene order.
const List<Handle<ShelfSelector>>& ShelfSelectorList(const ShelfScreen& screen);
const List<Handle<ShelfSelector>>& GetPlayTableList(const ShelfScreen& screen);
void HighlightItem(ShelfScreen& screen, EItemType item);
void HighlighUnlockButton(ShelfScreen& screen);
void HighlighUpgradeButton(ShelfScreen& screen);
void EvaluateOfflineTimePassed(ShelfScreen& screen, double timePassed);
void OpenUnlockedRoomScreen(ShelfScreen& screen, ShelfUnlockRoom* shelfUnlockRoom);

void OnPressSwitchUpgradeIndex(UpgradeScreen& screen, int index);
void HighlightUpgrade(UpgradeScreen& screen, EUpgradeType upgradeType);

List<StockItem> EvaluateOfflineTimePassed(RestockScreen& screen, double timePassed);
/// The orders of the rows that the store manager may place, in the rows' order.
List<StandingOrder> ManagerOrders(const RestockScreen& screen);
/// The row of that order takes over its saved state.
void LoadTimer(RestockScreen& screen, int stockIndex);

void SetNoSaleReason(OfflineReportScreen& screen, ENoSaleReason reason);
void UpdateOfflineData(OfflineReportScreen& screen, const Text& timeString, const Text& maxTimeString,
                       float timePercent, int totalCustomer, BigNumberValue totalEarning,
                       const List<StockItem>& itemSoldList, const List<StockItem>& stockItemProcessedList,
                       int storePointEvaluateCount, int storePointAdded);

void OnPressSpecialEventCustomer(SpecialEventScreen& screen);

// ---- services/

void ScrollToUIDelayed(ShopScreen& screen, EShopItem shopItem, bool instantSnapToPos, float offsetY);
void HighlightShopItem(ShopScreen& screen, EShopItem shopItem);

} // namespace Upstairs

} // namespace ff
