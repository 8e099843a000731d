// Sending the player to a piece of furniture or to an entry of a screen.
#include "shopfloor/hub/ShopGameMode.h"

#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"

namespace ff {

namespace {

constexpr float kShelfFieldOfView = 15;
constexpr float kStandFieldOfView = 8;

} // namespace

void ShopGameMode::Frame(SceneObject* caller, float fieldOfView, bool isPressingCycleButton, bool waitsForScreen) {
    constexpr float kScreenOpeningSeconds = 0.1f;
    auto frame = [=, this, target = Handle(caller)] {
        m_Camera->SetViewObject(target, fieldOfView, isPressingCycleButton);
    };
    if (waitsForScreen)
        After(kScreenOpeningSeconds, frame);
    else
        frame();
}

void ShopGameMode::SetCameraToViewTarget(SceneObject* caller, float targetFOV) {
    m_Camera->SetViewObject(caller, targetFOV, false);
}

void ShopGameMode::DeSelectGameShelf() {
    m_Camera->SetViewObject(nullptr, kShelfFieldOfView, false);
}

void ShopGameMode::SelectGameShelf(EShelfType, SceneObject*, ShelfSelector*) {
    // PENDING(SaleCardDisplayScreen): return while m_SaleCardDisplayScreen is open
    // PENDING(ShelfScreen): wasOpen; UpdateShelfType(shelfType, true, shelf); open it unless wasOpen; Frame(caller,
    // kShelfFieldOfView, false, !wasOpen)
}

void ShopGameMode::SelectSaleCardDisplay(int, SceneObject* caller, bool isPressingCycleButton) {
    // PENDING(SaleCardDisplayScreen): return while m_ShelfScreen is open; open the screen unless wasOpen;
    // OnPressSelectDisplay(index); pass !wasOpen below
    Frame(caller, kStandFieldOfView, isPressingCycleButton, false);
}

void ShopGameMode::SelectGhostCardDisplay(int, SceneObject* caller, bool isPressingCycleButton) {
    // PENDING(GhostCardDisplayScreen): return while m_ShelfScreen is open; open the screen unless wasOpen;
    // OnPressSelectDisplay(index); pass !wasOpen below
    Frame(caller, kStandFieldOfView, isPressingCycleButton, false);
}

int ShopGameMode::GetShelfIndex(EShelfType) {
    // PENDING(ShelfScreen): Instance()->m_ShelfScreen->GetShelfRoomIndex(shelf)
    return -1;
}

List<Handle<ShelfSelector>> ShopGameMode::GetPlayTableList() {
    // PENDING(ShelfScreen): Instance()->m_ShelfScreen->m_PlayTableSelectorList
    auto tables = Scene::FindAll<ShelfSelector>();
    std::erase_if(tables, [](const auto& piece) { return !piece->m_IsPlayTable; });
    return tables;
}

void ShopGameMode::OpenUpgradeScreen(int, EUpgradeType) {
    // PENDING(UpgradeScreen): switch to the tab, open, and for the first active row of that type ScrollToUIDelayed(row,
    // false, 600) and show its arrow
}

void ShopGameMode::GoEmptyShelfAndHighlightItem(EItemType) {
    // PENDING(ShelfScreen): tap the last unlocked shelf below 100 % (else the last unlocked one), then
    // HighlightItem(item)
}

void ShopGameMode::SelectLockedShelfAndHighlightUnlock() {
    // PENDING(ShelfScreen): tap the last locked shelf, and highlight the unlock button
}

void ShopGameMode::SelectShelfAndHighlightUpgrade() {
    // PENDING(ShelfScreen): tap the last unlocked shelf that is not VendingMachineA, and highlight the upgrade button
}

void ShopGameMode::OpenCollectionScreenAndHighlightCardPack(int) {
    // PENDING(OpenPackScreen): open m_OpenPackScreen and highlight that pack
}

void ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem, bool) {
    // PENDING(ShopScreen): if closed, close the restock, quest and shelf screens and open it; then
    // ScrollToUIDelayed(shopItem, instantSnapToPos, 300)
}

void ShopGameMode::HighlightShopItem(EShopItem) {
    // PENDING(ShopScreen): m_ShopScreen->HighlightShopItem(shopItem)
}

} // namespace ff
