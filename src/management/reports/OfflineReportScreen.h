// The report of what the shop did while the player was away. The sales are already credited; the report pays them a
// second time, when its button is pressed or else when it is closed or the game is left.
#pragma once

#include "platform/text/Text.h"
#include "shell/screens/GenericSliderScreen.h"
#include "shopfloor/inventory/StockItem.h"
#include "shopfloor/offline/OfflineRules.h"

namespace ff {

class Image;
class Label;
class StockItemSoldUI;
struct CEventPlayer_FinishedCorvelWatchAd;
struct CEventPlayer_SettleRewards;

class OfflineReportScreen final : public GenericSliderScreen {
public:
    /// Says why nothing was sold, should the report list no sale. Call it before `UpdateOfflineData`.
    void SetNoSaleReason(ENoSaleReason reason);
    /// Fills the report and opens it. One that is still open is paid, and replaced.
    void UpdateOfflineData(const Text& timeString, const Text& maxTimeString, float timePercent, int totalCustomer,
                           BigNumberValue totalEarning, const List<StockItem>& itemSoldList,
                           const List<StockItem>& stockItemProcessedList, int storePointEvaluateCount,
                           int storePointAdded);
    void OnPressWatchAdMultiplyEarning();

    /// What the scene writes in these two is their wording, with "XXX" for the duration.
    Handle<Label> m_AwayTimeText;
    Handle<Label> m_MaxTimeText;
    Handle<Image> m_OfflineTimeBar;
    Handle<Label> m_TotalCustomerCountText;
    Handle<Label> m_TotalEarningText;
    Handle<Label> m_MultiplyEarningText;
    /// The headings of the two sections.
    Handle<SceneObject> m_ItemSoldTextGrp;
    Handle<SceneObject> m_ItemArrivedTextGrp;
    /// The scene may leave the store-point line out.
    Handle<SceneObject> m_StorePointGrp;
    Handle<Label> m_StorePointAddedText;
    Handle<Label> m_StorePointEvaluatedCountText;
    Handle<SceneObject> m_WatchAdBtn;
    Handle<SceneObject> m_WatchedAdTick;
    Handle<SceneObject> m_CannotWatchAdBlocker;
    /// Shown while the list is empty.
    Handle<Label> m_NoSaleText;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event);
    void OnSettleRewards(const CEventPlayer_SettleRewards&);

    void ShowEarning(BigNumberValue totalEarning);
    void ClearList();
    void AddToList(SceneObject& entry);
    void ListStorePoints(int evaluateCount, int added);
    void ListSection(SceneObject& heading, const List<StockItem>& entries, bool showsEarning);
    void OfferDoubling(bool isOnOffer);
    /// Once for each report. Saves, unless a save is what calls it.
    void GrantDoubling(bool savesNow);
    Routine DelayUpdateCoinText();
    Routine DelayStartRestock();

    Text m_DefaultOfflineTimeString;
    Text m_DefaultMaxTimeString;
    List<Handle<StockItemSoldUI>> m_StockItemSoldUIList;
    BigNumberValue m_TotalEarning;
    bool m_IsWatchingAd = false;
    /// The doubling of this report has been granted.
    bool m_HasWatchAd = false;
};

} // namespace ff
