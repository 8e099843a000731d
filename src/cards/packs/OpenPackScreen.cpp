/*
 * Runs the storage of collection packs: it shows how many of each tier are left and sends them to
 * be opened. The counts live in CPlayerData, and the rows are redrawn from them when the screen
 * opens and whenever packs are taken. Single and multiple openings check the count in their own
 * way and then meet in TakeAndOpen, which takes the packs and hands over to the card screen. Foil
 * packs are not stored here; for those the player is sent to the shop.
 */
#include "cards/packs/OpenPackScreen.h"

#include "cards/packs/OpenCardPackUI.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/PackRules.h"
#include "cards/packs/PackWidgets.h"
#include "core/enums/ProgressEnums.h"
#include "core/enums/ServiceEnums.h"
#include "core/events/CardEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

void OpenPackScreen::OnOpenScreen() {
    constexpr std::array kUnlockedBy{EUpgradeType::RareCardPackSupply, EUpgradeType::EpicCardPackSupply,
                                     EUpgradeType::LegendaryCardPackSupply};
    ModalScreen::OnOpenScreen();
    EvaluateCardPackAmountUI();
    CEventManager::QueueEvent(CEventPlayer_OnOpenCollectiblePackScreen());
    // Tier 0 has no lock, so the upgrades and lock images start at tier 1 and are indexed one
    // lower.
    for (int tier = 1; tier < kPackTierCount; ++tier) {
        const bool isUnlocked = CPlayerData::m_UpgradeList[kUnlockedBy.at(tier - 1)] >= 1;
        m_OpenCardPackUIList[tier]->Object().SetActive(isUnlocked);
        m_LockedImage[tier - 1]->SetActive(!isUnlocked);
    }
}

void OpenPackScreen::OnCloseScreen() {
    ModalScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseCollectiblePackScreen());
    SetAllActive(m_ArrowIndicatorList, false);
}

void OpenPackScreen::OnBackKey() {
    // While an opening is on top, the back key must not close the storage beneath it.
    if (!m_OpenPackCardScreen->IsShowing())
        CloseScreen();
}

void OpenPackScreen::PlayCloseSound() {
    SoundManager::GenericMenuClose(1, 1);
}

void OpenPackScreen::EvaluateCardPackAmountUI() {
    const List<Handle<Label>> amountTexts{m_CommonCardPackAmountText, m_RareCardPackAmountText,
                                          m_EpicCardPackAmountText, m_LegendCardPackAmountText};
    int total = 0;
    for (int tier = 0; tier < kPackTierCount; ++tier) {
        const int stored = CPlayerData::m_CollectionCardPackCountList[tier];
        total = SaturatingAdd(total, stored);
        const int most = CPlayerData::GetMaxCollectionPackStorageCount(tier);
        amountTexts[tier]->SetText(std::to_string(stored) + "/" + std::to_string(most));
        // A pack earned while the storage is full is lost, so the row says so instead of counting on.
        if (tier < m_StorageFullGrpList.Count()) {
            m_StorageFullGrpList[tier]->SetActive(stored >= most);
            m_SalesGrpList[tier]->SetActive(stored < most);
        }
        // The two buttons lock separately: a few packs can still be opened singly when there are
        // too few for a multiple opening.
        m_OpenBtnLockedImage[tier]->SetActive(stored <= 0);
        m_Open10BtnLockedImage[tier]->SetActive(stored < kMultiPackCount);
        m_OpenCardPackUIList[tier]->UpdateUI();
    }
    ShowWaitingPacks(*m_NotificationImage, *m_NotificationTotalPackCountText, *m_WaveAnim, total);
}

void OpenPackScreen::HighlightCardPack(int tier) {
    m_ArrowIndicatorList[tier]->SetActive(true);
}

void OpenPackScreen::OnPressOpenPack(int tier) {
    if (CPlayerData::m_CollectionCardPackCountList[tier] > 0)
        TakeAndOpen(tier, false, 1);
}

// Multiple openings are held back until the tutorial is finished, however many packs are stored.
void OpenPackScreen::OnPressOpenPackMulti(int tier) {
    if (CPlayerData::m_HasFinishedTutorial)
        OpenMultiPack(tier, kMultiPackCount);
    else
        SoundManager::GenericCancel();
}

void OpenPackScreen::OpenMultiPack(int tier, int count) {
    if (CPlayerData::m_CollectionCardPackCountList[tier] >= count)
        TakeAndOpen(tier, true, count);
    else
        SoundManager::GenericCancel();
}

// Does not check the count itself, so callers must make sure that `count` packs are stored. They
// are taken before the opening starts, and the rows behind it already show the new number.
void OpenPackScreen::TakeAndOpen(int tier, bool isMultiPack, int count) {
    CPlayerData::m_CollectionCardPackCountList[tier] -= count;
    EvaluateCardPackAmountUI();
    m_OpenPackCardScreen->OpenScreen(tier, isMultiPack, count, false);
    CEventManager::QueueEvent(CEventPlayer_OnOpenCardPack(tier, count));
}

void OpenPackScreen::OnPressGoToShop() {
    constexpr std::array kFoilPacks{EShopItem::FoilBasicPack, EShopItem::FoilRarePack, EShopItem::FoilEpicPack,
                                    EShopItem::FoilLegendPack};
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    // Looks for the highest tier whose row OnOpenScreen left visible. With epic unlocked and
    // legendary not, the search stops at tier 2 and the shop highlights the epic foil pack; tier 0
    // is the fallback.
    int tier = kPackTierCount - 1;
    while (tier > 0 && !m_OpenCardPackUIList[tier]->Object().IsActive())
        --tier;
    ShopGameMode::Instance()->OpenShopScreenAndHighlightItem(kFoilPacks.at(tier), false);
    CloseScreen();
}

} // namespace ff
