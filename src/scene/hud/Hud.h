// The buttons around the shop. The HUD only draws them: each feature's builder binds its own.
//
//     const HudButton& quests = Stage::Get<Hud>().m_Quests;
//     quests.Opens(screen);
//     screen.m_NotificationGrp = quests.badge;
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ff {
class Animation;
class Button;
class Image;
class Label;
class ModalScreen;
} // namespace ff

namespace ff::scene {

class Stage;

struct HudButton {
    /// Hide this, and its neighbours on an edge close the gap.
    Handle<SceneObject> object;
    Handle<Button> button;
    Handle<Image> icon;
    Handle<Label> caption;
    /// Hidden at first. It reads "!" until its text is set.
    Handle<SceneObject> badge;
    Handle<Label> badgeText;
    /// Makes the icon throb, from `Play` until `Halt`.
    Handle<Animation> wave;

    /// A tap opens the screen in place of whichever is open, and a second tap closes it.
    void Opens(ModalScreen& screen) const;
};

struct CallCustomerButton {
    /// Hidden at first.
    Handle<SceneObject> object;
    Handle<Button> button;
    Handle<Image> countdownFill;
    Handle<Label> countdownText;
    Handle<Label> customerCountText;
    Handle<Animation> tapWave;
    /// The "+1" or "+2" that floats up when customers come in.
    Handle<SceneObject> addedPopup;
    Handle<Animation> addedAnimation;
    Handle<SceneObject> addedOne;
    Handle<SceneObject> addedTwo;
};

struct Hud : Component {
    // ---- Top: Hud/Top/Bar/...
    /// The pills of coins, gems and fame, and the icons on them, by `ECurrencyType`.
    std::array<Handle<SceneObject>, 3> m_Balances;
    std::array<Handle<SceneObject>, 3> m_BalanceIcons;
    HudButton m_Settings;

    // ---- Left edge: Hud/Boosts/...
    /// Customers, restock, coins, gems: by advert index. The currency bar shows and hides them.
    std::array<HudButton, 4> m_Boosts;

    // ---- Right edge: Hud/Features/...
    Handle<SceneObject> m_Features;
    HudButton m_Packs, m_Leaderboard, m_Reports;
    /// Hidden at first.
    HudButton m_GhostPacks, m_DailyReward, m_SpecialEvent, m_MagicCircle;

    /// Clears both edges away for a focused piece: "FadeOffCanvasGroup", and "FadeInCanvasGroup" to bring them back.
    Handle<Animation> m_EdgeFade;

    // ---- Above the bar: Hud/Warehouse, Hud/CallCustomer, Hud/MegaBlast
    HudButton m_Warehouse;
    CallCustomerButton m_CallCustomer;
    /// Hidden at first.
    HudButton m_MegaBlast;

    // ---- Hud/BottomBar/... Their highlights follow `CEventPlayer_UpdateBottomGroupUI`.
    HudButton m_Albums, m_Restock, m_Upgrades, m_Shop, m_Quests;
};

/// Before any builder that binds a button.
void BuildHud(Stage& stage);

} // namespace ff::scene
