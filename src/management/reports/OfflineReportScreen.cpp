/*
 * Fills, opens and settles the report on what was sold during an absence. UpdateOfflineData pays a
 * report that is still open, writes the labels, moves headings and rows from the pool into the
 * list, and opens the screen, which puts the doubling on offer. A finished ad, a close, a
 * replacement and a settle event lead to GrantDoubling, where m_HasWatchAd keeps a report from
 * being paid twice. After short waits the screen also lets the currency bar count and the
 * automatic restocking go on, through two flags in GameInstance.
 */
#include "management/reports/OfflineReportScreen.h"

#include "core/manager/GameLife.h"

#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/manager/GameLife.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "management/reports/StockItemSoldUI.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

void OfflineReportScreen::OnCreated() {
    GenericSliderScreen::OnCreated();
    // The rows are collected while they are still under the pool. ListSection moves them away
    // later, and these handles keep them within reach. The two wordings are kept because
    // UpdateOfflineData overwrites the labels, after which "XXX" could not be found again.
    m_StockItemSoldUIList = ChildComponents<StockItemSoldUI>(*m_PoolUIGrp);
    m_DefaultOfflineTimeString = m_AwayTimeText->GetText();
    m_DefaultMaxTimeString = m_MaxTimeText->GetText();
}

void OfflineReportScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &OfflineReportScreen::OnSettleRewards);
}

void OfflineReportScreen::SetNoSaleReason(ENoSaleReason reason) {
    switch (reason) {
    case ENoSaleReason::NoCustomer: m_NoSaleText->SetText(Tr("You were not away long enough for a sale.")); break;
    case ENoSaleReason::EmptyShelves:
        m_NoSaleText->SetText(Tr("Nothing was sold. Fill your shelves before you leave!"));
        break;
    case ENoSaleReason::NothingWanted:
        m_NoSaleText->SetText(Tr("Customers came by, but nothing on your shelves was for them."));
        break;
    }
}

void OfflineReportScreen::UpdateOfflineData(const Text& timeString, const Text& maxTimeString, float timePercent,
                                            int totalCustomer, BigNumberValue totalEarning,
                                            const List<StockItem>& itemSoldList,
                                            const List<StockItem>& stockItemProcessedList, int storePointEvaluateCount,
                                            int storePointAdded) {
    constexpr int kCustomersPerGlobalPoint = 100;
    // The earlier report has to be paid before ShowEarning replaces m_TotalEarning, or its second
    // payment would be lost.
    if (m_IsScreenOpen)
        GrantDoubling(true);
    // The division drops the remainder: with a notation of 2, 250 customers add 2 + 2 = 4 points,
    // and 99 customers add only the 2.
    CPlayerData::AddGlobalPointCache(static_cast<int>(totalEarning.notation) +
                                     totalCustomer / kCustomersPerGlobalPoint);

    m_AwayTimeText->SetText(m_DefaultOfflineTimeString.With("XXX", timeString));
    m_MaxTimeText->SetText(m_DefaultMaxTimeString.With("XXX", maxTimeString));
    m_OfflineTimeBar->m_FillAmount = timePercent;
    m_TotalCustomerCountText->SetText(Text::Number(totalCustomer));
    // This has to come before OnOpenScreen, because OfferDoubling reads the blocker that
    // ShowEarning switches.
    ShowEarning(totalEarning);

    ClearList();
    ListStorePoints(storePointEvaluateCount, storePointAdded);
    ListSection(*m_ItemSoldTextGrp, itemSoldList, true);
    ListSection(*m_ItemArrivedTextGrp, stockItemProcessedList, false);

    // Not `OpenScreen`, which would close a report that is open.
    OnOpenScreen();
    Start(EvaluateActiveRestockUIScroller());
}

void OfflineReportScreen::ShowEarning(BigNumberValue totalEarning) {
    m_TotalEarning = totalEarning;
    BigNumberValue doubled = totalEarning;
    doubled.MultiplyValue(2);
    m_TotalEarningText->SetText(PriceText(totalEarning));
    // Without earnings there is nothing to double, so the label shows a dash and the blocker keeps
    // the ad button hidden.
    m_MultiplyEarningText->SetText(totalEarning.IsEqualZero() ? "-" : PriceText(doubled));
    m_CannotWatchAdBlocker->SetActive(totalEarning.IsEqualZero());
}

// Hiding an entry is what frees it: ListSection takes the first hidden row, so a row left active
// here could not be used for the next report.
void OfflineReportScreen::ClearList() {
    for (const auto& entry : ChildObjects(*m_VerticalLayoutGrp)) {
        entry->SetActive(false);
        entry->SetParent(m_PoolUIGrp);
    }
}

void OfflineReportScreen::AddToList(SceneObject& entry) {
    entry.SetParent(m_VerticalLayoutGrp);
    entry.SetActive(true);
}

void OfflineReportScreen::ListStorePoints(int evaluateCount, int added) {
    // ClearList has already emptied the list, so returning here leaves the line out. The two
    // labels are touched only when the scene has the group.
    if (!m_StorePointGrp || added <= 0)
        return;
    m_StorePointAddedText->SetText("+" + Text::Number(added));
    m_StorePointEvaluatedCountText->SetText("X" + CountText(evaluateCount));
    AddToList(*m_StorePointGrp);
}

void OfflineReportScreen::ListSection(SceneObject& heading, const List<StockItem>& entries, bool showsEarning) {
    if (!entries.empty())
        AddToList(heading);
    for (const StockItem& entry : entries) {
        // AddToList activates the row at the end of each pass, so the next search finds another
        // one. Once no hidden row is left, the remaining entries are not listed. Both sections
        // draw on the same rows, and the sold items come first.
        StockItemSoldUI* row = FirstHidden(m_StockItemSoldUIList);
        if (!row)
            return;
        row->SetItemImage(entry.item);
        row->SetAmount(entry.count);
        if (showsEarning) {
            row->SetEarning(entry.earning);
            row->SetItemWithEarningGrp();
        } else {
            row->SetItemWithCountGrp();
        }
        AddToList(row->Object());
    }
}

void OfflineReportScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    OfferDoubling(true);
}

void OfflineReportScreen::OnCloseScreen() {
    // A second close would otherwise queue the close event and start the restock wait again.
    if (!m_IsScreenOpen)
        return;
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
    // Restocking has its own wait here because GrantDoubling returns early, without starting one,
    // when the report is already paid or earned nothing.
    Start(DelayStartRestock());
    GrantDoubling(true);
    // With nothing to credit, nothing else would let the currency bar count again.
    if (m_TotalEarning.IsLessThanOrEqualZero())
        GameInstance::m_StopCoinGemTextLerp = false;
}

Routine OfflineReportScreen::DelayStartRestock() {
    constexpr float kSecondsBeforeRestocking = 2;
    co_await Wait(kSecondsBeforeRestocking);
    GameInstance::m_CanAutoRestock = true;
}

void OfflineReportScreen::OnPressWatchAdMultiplyEarning() {
    if (m_IsWatchingAd)
        return;
    SoundManager::PlayAudio("SFX_Popup");
    CEventManager::AddListener(this, &OfflineReportScreen::OnFinishedCorvelWatchAd);
    AdManager::ShowAd(AdIndex::kDoubleEarning);
    // The flag is read back from the manager, not simply set, so a request that starts no ad does
    // not block the next press.
    m_IsWatchingAd = AdManager::m_IsWatchingAd;
}

void OfflineReportScreen::OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event) {
    CEventManager::RemoveListener(this, &OfflineReportScreen::OnFinishedCorvelWatchAd);
    m_IsWatchingAd = false;
    // A refused request leaves this handler waiting for whichever grant comes next.
    if (event.m_AdIndex != AdIndex::kDoubleEarning)
        return;
    SoundManager::PlayAudio("SFX_LevelUp");
    GrantDoubling(true);
    CorvelAnalytic::FinishWatchAdDoubleEarning();
}

void OfflineReportScreen::OfferDoubling(bool isOnOffer) {
    m_HasWatchAd = !isOnOffer;
    // Being on offer is not enough: a report without earnings keeps the button hidden through the
    // blocker.
    m_WatchAdBtn->SetActive(isOnOffer && !m_CannotWatchAdBlocker->IsActive());
    m_WatchedAdTick->SetActive(!isOnOffer);
}

// The coins are the player's at once, and saved with the change, so that no kill can take them or offer the doubling
// again. The bar counts them up once the burst has shown.
void OfflineReportScreen::GrantDoubling(bool savesNow) {
    constexpr int kCoinsInBurst = 100;
    if (m_HasWatchAd || m_TotalEarning.IsLessThanOrEqualZero())
        return;
    // The flag is set before anything is paid, so a later close or settle event returns above.
    OfferDoubling(false);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst);
    // Only the single earning is added, as the sales were credited before. For sales of 500 this
    // pays another 500, which makes the 1000 that the multiplied label shows.
    CEventManager::QueueEvent(CEventPlayer_AddCoin(m_TotalEarning, false));
    if (savesNow)
        GameLife::Current().SaveLastingChange();
    Start(DelayUpdateCoinText());
}

// A save is under way, and counts what is granted here.
void OfflineReportScreen::OnSettleRewards(const CEventPlayer_SettleRewards&) {
    if (m_IsScreenOpen)
        GrantDoubling(false);
}

Routine OfflineReportScreen::DelayUpdateCoinText() {
    // The burst of coins shows first.
    co_await Wait(1);
    // The bar may count after one second and restocking may resume after two, even if the report
    // is still open because the doubling came from an ad.
    GameInstance::m_StopCoinGemTextLerp = false;
    co_await Wait(1);
    GameInstance::m_CanAutoRestock = true;
}

} // namespace ff
