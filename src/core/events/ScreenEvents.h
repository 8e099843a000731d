// Screens opening and closing, and the keys and settings that all of them follow.
#pragma once

#include "core/events/CEventManager.h"
#include "platform/Handle.h"

#include <utility>

namespace ff {

class SceneObject;

/// A screen of the bottom bar opened or closed.
struct CEventPlayer_UpdateBottomGroupUI : CEvent {
    static constexpr int kAlbums = 0;
    static constexpr int kRestock = 1;
    static constexpr int kUpgrades = 2;
    static constexpr int kShop = 3;
    static constexpr int kQuests = 4;

    CEventPlayer_UpdateBottomGroupUI(int screenIndex, bool isOpenUI)
        : m_ScreenIndex(screenIndex), m_IsOpenUI(isOpenUI) {}

    int m_ScreenIndex;
    bool m_IsOpenUI;
};

/// Shows or hides the badge on a button of the bottom bar. It is delivered at once with `OnNotify`.
struct CEventPlayer_ShowBottomNotification : CEvent {
    CEventPlayer_ShowBottomNotification(int screenIndex, bool isShow) : m_ScreenIndex(screenIndex), m_IsShow(isShow) {}

    int m_ScreenIndex;
    bool m_IsShow;
};

/// The main-menu pager settled on a page.
struct CEventPlayer_MainMenuSliderUpdated : CEvent {
    CEventPlayer_MainMenuSliderUpdated(Handle<SceneObject> currentScreen, int screenIndex)
        : m_CurrentScreen(std::move(currentScreen)), m_ScreenIndex(screenIndex) {}

    Handle<SceneObject> m_CurrentScreen;
    int m_ScreenIndex;
};

struct CEventPlayer_OnOpenUpgradeScreen : CEvent {};

struct CEventPlayer_OnCloseUpgradeScreen : CEvent {};

struct CEventPlayer_OnOpenRestockScreen : CEvent {};

struct CEventPlayer_OnCloseRestockScreen : CEvent {};

struct CEventPlayer_OnOpenInventoryScreen : CEvent {};

struct CEventPlayer_OnCloseInventoryScreen : CEvent {};

struct CEventPlayer_OnOpenCollectiblePackScreen : CEvent {};

struct CEventPlayer_OnCloseCollectiblePackScreen : CEvent {};

struct CEventPlayer_OnCloseOfflineReportScreen : CEvent {};

struct CEventPlayer_OnCloseRenameShopScreen : CEvent {};

/// With no modal screen open (true) the quit prompt opens; otherwise every open screen closes itself.
struct CEventPlayer_OnPressBackButton : CEvent {
    explicit CEventPlayer_OnPressBackButton(bool isAtMainMenu) : m_IsAtMainMenu(isAtMainMenu) {}

    bool m_IsAtMainMenu;
};

struct CEventPlayer_OnLanguageChanged : CEvent {};

} // namespace ff
