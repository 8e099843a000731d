// Sending the player to a piece of furniture or to an entry of a screen.
#include "shopfloor/hub/ShopGameMode.h"

#include <ranges>

#include "shell/camera/GameCameraMovement.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/Upstairs.h"

namespace ff {

using Upstairs::AsScreen;

namespace {

constexpr float kShelfFieldOfView = 15;
constexpr float kStandFieldOfView = 8;

/// The screen's list ends with the pieces nearest to the door. False if none fits.
bool TapLastPiece(const ShelfScreen& screen, const std::function<bool(const ShelfSelector&)>& fits) {
    for (ShelfSelector* piece : Reversed(Upstairs::ShelfSelectorList(screen))) {
        // Stops at the first fit, so one piece at most is pressed, and the result tells the caller
        // whether there is anything to highlight.
        if (fits(*piece)) {
            piece->OnPressShelf();
            return true;
        }
    }
    return false;
}

} // namespace

// Turns the camera to the caller, at once if the screen was already open and otherwise 0.1 seconds
// later. The lambda copies its arguments because it can run after this method has returned, and it
// holds the caller as a Handle for that time.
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
    // A null target stands for no furniture selected.
    m_Camera->SetViewObject(nullptr, kShelfFieldOfView, false);
}

void ShopGameMode::SelectGameShelf(EShelfType shelfType, SceneObject* caller, ShelfSelector* shelf) {
    // While either card display screen is open, the request is dropped before anything changes.
    // SelectCardDisplay does the same when the shelf screen is open.
    if (AsScreen(*m_SaleCardDisplayScreen).m_IsScreenOpen || AsScreen(*m_GhostCardDisplayScreen).m_IsScreenOpen)
        return;
    ModalScreen& screen = AsScreen(*m_ShelfScreen);
    // Read before OpenScreen, since the earlier state decides whether the camera has to wait.
    const bool wasOpen = screen.m_IsScreenOpen;
    // The shelf is handed over before the screen opens; a screen that is already open just changes
    // to the new shelf.
    Upstairs::UpdateShelfType(*m_ShelfScreen, shelfType, true, shelf);
    if (!wasOpen)
        screen.OpenScreen();
    Frame(caller, kShelfFieldOfView, false, !wasOpen);
}

void ShopGameMode::SelectSaleCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton) {
    SelectCardDisplay(*m_SaleCardDisplayScreen, index, caller, isPressingCycleButton);
}

void ShopGameMode::SelectGhostCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton) {
    SelectCardDisplay(*m_GhostCardDisplayScreen, index, caller, isPressingCycleButton);
}

// Shared by the sale stands and the pedestals. The display is selected after the screen has been
// opened, the reverse of SelectGameShelf. When the player cycles within an open screen, wasOpen is
// true and the camera moves without delay.
template <class Stands>
void ShopGameMode::SelectCardDisplay(Stands& stands, int index, SceneObject* caller, bool isCycling) {
    if (AsScreen(*m_ShelfScreen).m_IsScreenOpen)
        return;
    ModalScreen& screen = AsScreen(stands);
    const bool wasOpen = screen.m_IsScreenOpen;
    if (!wasOpen)
        screen.OpenScreen();
    Upstairs::OnPressSelectDisplay(stands, index);
    Frame(caller, kStandFieldOfView, isCycling, !wasOpen);
}

int ShopGameMode::GetShelfIndex(EShelfType shelf) {
    return Upstairs::GetShelfRoomIndex(*Instance()->m_ShelfScreen, shelf);
}

List<Handle<ShelfSelector>> ShopGameMode::GetPlayTableList() {
    return Upstairs::GetPlayTableList(*Instance()->m_ShelfScreen);
}

void ShopGameMode::OpenUpgradeScreen(int upgradeIndex, EUpgradeType upgradeType) {
    // The index is switched first, so that the screen opens on it, and the highlight comes last,
    // when the screen is open.
    Upstairs::OnPressSwitchUpgradeIndex(*m_UpgradeScreen, upgradeIndex);
    if (ModalScreen& screen = AsScreen(*m_UpgradeScreen); !screen.m_IsScreenOpen)
        screen.OpenScreen();
    Upstairs::HighlightUpgrade(*m_UpgradeScreen, upgradeType);
}

void ShopGameMode::GoEmptyShelfAndHighlightItem(EItemType item) {
    // The first pass wants an unlocked piece with space left; if there is none, the second settles
    // for an unlocked one that is full. A play table reports 1 and so fails the first pass. With
    // nothing unlocked, nothing is pressed or highlighted.
    const auto hasRoom = [](const ShelfSelector& piece) { return piece.GetIsUnlocked() && piece.GetPercentFull() < 1; };
    if (TapLastPiece(*m_ShelfScreen, hasRoom) || TapLastPiece(*m_ShelfScreen, &ShelfSelector::GetIsUnlocked))
        Upstairs::HighlightItem(*m_ShelfScreen, item);
}

void ShopGameMode::SelectLockedShelfAndHighlightUnlock() {
    if (TapLastPiece(*m_ShelfScreen, [](const ShelfSelector& piece) { return !piece.GetIsUnlocked(); }))
        Upstairs::HighlighUnlockButton(*m_ShelfScreen);
}

void ShopGameMode::SelectShelfAndHighlightUpgrade() {
    const auto isCandidate = [](const ShelfSelector& piece) {
        return piece.GetIsUnlocked() && piece.m_ShelfType != EShelfType::VendingMachineA;
    };
    if (TapLastPiece(*m_ShelfScreen, isCandidate))
        Upstairs::HighlighUpgradeButton(*m_ShelfScreen);
}

void ShopGameMode::OpenCollectionScreenAndHighlightCardPack(int cardPackIndex) {
    AsScreen(*m_OpenPackScreen).OpenScreen();
    Upstairs::HighlightCardPack(*m_OpenPackScreen, cardPackIndex);
}

void ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos) {
    constexpr float kHeightAboveLowerEdge = 300;
    // A shop that is already open is not opened again and just scrolls to the entry.
    if (ModalScreen& screen = AsScreen(*m_ShopScreen); !screen.m_IsScreenOpen)
        screen.OpenScreenAlone();
    Upstairs::ScrollToUIDelayed(*m_ShopScreen, shopItem, instantSnapToPos, kHeightAboveLowerEdge);
}

void ShopGameMode::HighlightShopItem(EShopItem shopItem) {
    Upstairs::HighlightShopItem(*m_ShopScreen, shopItem);
}

} // namespace ff
