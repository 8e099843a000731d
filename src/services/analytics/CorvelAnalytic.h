// The one front through which the game reports to the analytics service: an operation for each event.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

#include <string_view>

namespace ff {

struct CEventPlayer_AddCoin;
struct CEventPlayer_AddGem;
struct CEventPlayer_AddFame;
struct CEventPlayer_CustomerBoostStarted;
struct CEventPlayer_OfflineEarningReplayed;
struct CEventPlayer_OfflineStockCollected;
struct CEventPlayer_RestockTimeReduced;
struct CFabEvent_UserSegmentKnown;

class CorvelAnalytic final : public CSingleton<CorvelAnalytic> {
public:
    // ---- Currencies. Coins and gems are reported only after the tutorial.

    static void AddGold(BigNumberValue amount);
    static void AddGem(int amount);
    static void AddFame(int amount);

    // ---- The player's progress

    static void StartTutorial(int managerIndex, int subgroupIndex);
    static void EndTutorial(int managerIndex, int subgroupIndex);
    static void OnTutorialFinished();
    static void RateGame(int isRate);
    static void FirstSessionPlaytimeTillQuit();
    static void SetUserSegmentIndex(int index);
    static void ShowAchievement();
    /// The foil packs are 4 to 7.
    static void OpenPremiumPack(int index);

    // ---- Boosts and doubled rewards

    static void StartBoostCustomerCount();
    static void FinishWatchAdReduceRestockTime();
    static void FinishWatchAdGoldBoost();
    static void FinishWatchAdGemBoost();
    static void FinishWatchAdDoubleEarning();
    static void FinishWatchAdDoubleFame();
    static void FinishWatchAdOpenTenPacks();

    // ---- Loading and the connection

    static void LogLoadingWaitTime(float waitTime);
    static void LoadingFailed(int percentage);
    static void NoInternetScreenShown();
    static void NoInternetScreenReconnectSuccess();

    // ---- The shop

    static void OnPressProcessStock(EItemType itemType, int amount);
    static void OnFinishProcessStock(EItemType itemType, int amount);
    static void OfflineFinishProcessStock(EItemType itemType, int amount);
    static void OfflineEarning(BigNumberValue amount);
    static void OfflineCustomerVisit(int amount);

    // ---- Switched off: these send nothing.

    static void DebugLog(std::string_view /*text*/) {}
    static void DebugPrint(std::string_view /*text*/) {}
    static void AddCustomEvent(std::string_view /*name*/) {}
    static void StartFirebaseAnalytic() {}
    static void NewsletterSignUp(bool /*isConfirmed*/) {}

private:
    void OnCreated() override;
    /// Gains are heard on the bus, as the player's state takes them, and so are the user segment and what the shop
    /// floor reports.
    void OnActivated() override;
    void OnAddCoin(const CEventPlayer_AddCoin& event);
    void OnAddGem(const CEventPlayer_AddGem& event);
    void OnAddFame(const CEventPlayer_AddFame& event);
    void OnUserSegmentKnown(const CFabEvent_UserSegmentKnown& event);
    /// What the shop floor reports.
    void OnCustomerBoostStarted(const CEventPlayer_CustomerBoostStarted& event);
    void OnRestockTimeReduced(const CEventPlayer_RestockTimeReduced& event);
    void OnOfflineStockCollected(const CEventPlayer_OfflineStockCollected& event);
    void OnOfflineEarningReplayed(const CEventPlayer_OfflineEarningReplayed& event);
};

} // namespace ff
