// Sending the player to a piece of furniture or to an entry of a screen.
#include "shopfloor/hub/ShopGameMode.h"

#include <ranges>

#include "cards/packs/OpenPackScreen.h"
#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/stands/SaleCardDisplayScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "management/upgrades/UpgradeScreen.h"
#include "services/shop/ShopScreen.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"

namespace ff {

namespace {

constexpr float kShelfFieldOfView = 15;
constexpr float kStandFieldOfView = 8;

/// The screen's list ends with the pieces nearest to the door. False if none fits.
bool TapLastPiece(const ShelfScreen& screen, const std::function<bool(const ShelfSelector&)>& fits) {
    for (ShelfSelector* piece : Reversed(screen.m_ShelfSelectorList)) {
        if (fits(*piece)) {
            piece->OnPressShelf();
            return true;
        }
    }
    return false;
}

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

void ShopGameMode::SelectGameShelf(EShelfType shelfType, SceneObject* caller, ShelfSelector* shelf) {
    if (m_SaleCardDisplayScreen->m_IsScreenOpen || m_GhostCardDisplayScreen->m_IsScreenOpen)
        return;
    const bool wasOpen = m_ShelfScreen->m_IsScreenOpen;
    m_ShelfScreen->UpdateShelfType(shelfType, true, shelf);
    if (!wasOpen)
        m_ShelfScreen->OpenScreen();
    Frame(caller, kShelfFieldOfView, false, !wasOpen);
}

void ShopGameMode::SelectSaleCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton) {
    SelectCardDisplay(*m_SaleCardDisplayScreen, index, caller, isPressingCycleButton);
}

void ShopGameMode::SelectGhostCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton) {
    SelectCardDisplay(*m_GhostCardDisplayScreen, index, caller, isPressingCycleButton);
}

void ShopGameMode::SelectCardDisplay(CardDisplayScreen& screen, int index, SceneObject* caller, bool isCycling) {
    if (m_ShelfScreen->m_IsScreenOpen)
        return;
    const bool wasOpen = screen.m_IsScreenOpen;
    if (!wasOpen)
        screen.OpenScreen();
    screen.OnPressSelectDisplay(index);
    Frame(caller, kStandFieldOfView, isCycling, !wasOpen);
}

int ShopGameMode::GetShelfIndex(EShelfType shelf) {
    return Instance()->m_ShelfScreen->GetShelfRoomIndex(shelf);
}

List<Handle<ShelfSelector>> ShopGameMode::GetPlayTableList() {
    return Instance()->m_ShelfScreen->GetPlayTableList();
}

void ShopGameMode::OpenUpgradeScreen(int upgradeIndex, EUpgradeType upgradeType) {
    m_UpgradeScreen->OnPressSwitchUpgradeIndex(upgradeIndex);
    if (!m_UpgradeScreen->m_IsScreenOpen)
        m_UpgradeScreen->OpenScreen();
    m_UpgradeScreen->HighlightUpgrade(upgradeType);
}

void ShopGameMode::GoEmptyShelfAndHighlightItem(EItemType item) {
    const auto hasRoom = [](const ShelfSelector& piece) { return piece.GetIsUnlocked() && piece.GetPercentFull() < 1; };
    if (TapLastPiece(*m_ShelfScreen, hasRoom) || TapLastPiece(*m_ShelfScreen, &ShelfSelector::GetIsUnlocked))
        m_ShelfScreen->HighlightItem(item);
}

void ShopGameMode::SelectLockedShelfAndHighlightUnlock() {
    if (TapLastPiece(*m_ShelfScreen, [](const ShelfSelector& piece) { return !piece.GetIsUnlocked(); }))
        m_ShelfScreen->HighlighUnlockButton();
}

void ShopGameMode::SelectShelfAndHighlightUpgrade() {
    const auto isCandidate = [](const ShelfSelector& piece) {
        return piece.GetIsUnlocked() && piece.m_ShelfType != EShelfType::VendingMachineA;
    };
    if (TapLastPiece(*m_ShelfScreen, isCandidate))
        m_ShelfScreen->HighlighUpgradeButton();
}

void ShopGameMode::OpenCollectionScreenAndHighlightCardPack(int cardPackIndex) {
    m_OpenPackScreen->OpenScreen();
    m_OpenPackScreen->HighlightCardPack(cardPackIndex);
}

void ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos) {
    constexpr float kHeightAboveLowerEdge = 300;
    if (!m_ShopScreen->m_IsScreenOpen)
        m_ShopScreen->OpenScreenAlone();
    m_ShopScreen->ScrollToUIDelayed(shopItem, instantSnapToPos, kHeightAboveLowerEdge);
}

void ShopGameMode::HighlightShopItem(EShopItem shopItem) {
    m_ShopScreen->HighlightShopItem(shopItem);
}

} // namespace ff
