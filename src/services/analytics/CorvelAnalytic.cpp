/*
 * Turns what happens in the game into named analytics events. The handlers for the bus unpack an
 * event and pass it to the same static operations that other code can call directly. Those build a
 * name and parameters and hand them to Send, the one way out to the service. Age, rank and times
 * are read from static state at the moment of the call, so the operations need no instance; only
 * listening does.
 */
#include "services/analytics/CorvelAnalytic.h"

#include "core/enums/EnumNames.h"
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Service.h"
#include "platform/device/Analytics.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseAnalytic.h"

#include <array>

namespace ff {
namespace {

// A little under 14 hours.
constexpr double kLongFirstSessionSeconds = 50'000;
// The index that stands for the first name in the list below; the names follow in the order of the
// packs.
constexpr int kFirstPremiumPack = 4;
constexpr std::array kPremiumPackNames{"Common", "Rare", "Epic", "Legend"};

void Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters = {}) {
    // Looked up on every call, so a report made while there is no service is dropped without an
    // error and isn't kept for later.
    if (Analytics* analytics = Service<Analytics>::Find())
        analytics->Send(eventName, parameters);
}

// The caller can choose the key, since some events carry the age as "Age" and others as
// "PlayerAge".
AnalyticsParameter Age(std::string name = "Age") {
    return {std::move(name), GameInstance::m_PlayerAge};
}

AnalyticsParameter SceneTime() {
    return {"GameSceneTime", GameLife::m_TotalGameSceneTime};
}

/// The notation goes into the event's name, so that the value stays small.
void SendCoins(std::string_view eventName, BigNumberValue amount) {
    // Relies on the notations being declared in rising order; amounts beyond this step are not
    // reported at all.
    if (amount.notation > ENumberNotation::Qa)
        return;
    const std::string_view step = amount.notation == ENumberNotation::None ? "" : EnumName(amount.notation);
    // For example, 200 K under "AddGold" is sent as "AddGoldK" with the value 200, while a plain
    // 200 keeps the name "AddGold".
    Send(fmt::format("{}{}", eventName, step), {{"EarningValue", amount.value}});
}

// Sends two events for a change: the signed one under "Total", and its size under "Add" or
// "Minus". A gem change of -5 gives TotalGem with GemAmount -5 and MinusGem with GemAmount 5.
void SendChange(const std::string& currency, int amount) {
    if (amount == 0)
        return;
    const std::string parameter = currency + "Amount";
    Send("Total" + currency, {{parameter, amount}});
    if (amount > 0)
        Send("Add" + currency, {{parameter, amount}});
    else
        Send("Minus" + currency, {{parameter, SaturatingSubtract(0, amount)}});
}

void SendStock(std::string_view eventName, EItemType itemType, int amount) {
    // The item type travels as its number, so reordering EItemType would change the meaning of
    // what is reported.
    Send(eventName, {{"ItemTypeIndex", static_cast<int>(itemType)}, {"Amount", amount}});
}

} // namespace

void CorvelAnalytic::OnCreated() {
    KeepFirstInstance();
}

void CorvelAnalytic::OnActivated() {
    // An instance that isn't the kept one must not listen, or a single gain would be reported
    // twice.
    if (Instance() != this)
        return;
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnAddCoin);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnAddGem);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnAddFame);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnUserSegmentKnown);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnCustomerBoostStarted);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnRestockTimeReduced);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnOfflineStockCollected);
    CEventManager::ListenWhileActive(this, &CorvelAnalytic::OnOfflineEarningReplayed);
}

void CorvelAnalytic::OnAddCoin(const CEventPlayer_AddCoin& event) {
    AddGold(event.m_CoinValue);
}

void CorvelAnalytic::OnAddGem(const CEventPlayer_AddGem& event) {
    AddGem(event.m_GemValue);
}

void CorvelAnalytic::OnAddFame(const CEventPlayer_AddFame& event) {
    AddFame(event.m_FameValue);
}

void CorvelAnalytic::OnUserSegmentKnown(const CFabEvent_UserSegmentKnown& /*event*/) {
    // The event's own content isn't used: the segment must already be in CPlayerData when this
    // arrives.
    SetUserSegmentIndex(CPlayerData::m_UserSegmentIndex);
    FirebaseAnalytic::SetUserSegmentIndex(CPlayerData::m_UserSegmentIndex);
}

void CorvelAnalytic::OnCustomerBoostStarted(const CEventPlayer_CustomerBoostStarted& /*event*/) {
    StartBoostCustomerCount();
}

void CorvelAnalytic::OnRestockTimeReduced(const CEventPlayer_RestockTimeReduced& /*event*/) {
    FinishWatchAdReduceRestockTime();
}

void CorvelAnalytic::OnOfflineStockCollected(const CEventPlayer_OfflineStockCollected& event) {
    OfflineFinishProcessStock(event.m_ItemType, event.m_Amount);
}

void CorvelAnalytic::OnOfflineEarningReplayed(const CEventPlayer_OfflineEarningReplayed& event) {
    // One replay makes two reports, the coins earned and the number of customers.
    OfflineEarning(event.m_Earning);
    OfflineCustomerVisit(event.m_CustomerCount);
}

void CorvelAnalytic::AddGold(BigNumberValue amount) {
    if (CPlayerData::m_HasFinishedTutorial)
        SendCoins("AddGold", amount);
}

void CorvelAnalytic::AddGem(int amount) {
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    // The amount is passed on with its minus sign; SendChange below turns it positive for its
    // "Minus" event.
    if (amount < 0)
        FacebookManager::SpendGem(amount);
    SendChange("Gem", amount);
}

void CorvelAnalytic::AddFame(int amount) {
    // Fame has no check for the tutorial, so changes made during it are reported too.
    SendChange("Fame", amount);
}

void CorvelAnalytic::StartTutorial(int managerIndex, int subgroupIndex) {
    // The indices are part of the name: manager 2 with subgroup 1 sends "StartTutorial2_1", and
    // EndTutorial builds its name the same way, so the two can be paired.
    Send(fmt::format("StartTutorial{}_{}", managerIndex, subgroupIndex));
}

void CorvelAnalytic::EndTutorial(int managerIndex, int subgroupIndex) {
    Send(fmt::format("EndTutorial{}_{}", managerIndex, subgroupIndex));
}

void CorvelAnalytic::OnTutorialFinished() {
    FacebookManager::LogTutorialFinished();
    Send("TutorialFinished");
}

void CorvelAnalytic::RateGame(int isRate) {
    FacebookManager::RatedGame();
    Send("RateGame", {{"YesRate", isRate}, Age("PlayerAge"), {"PlayerRank", CPlayerData::m_PlayerRank}});
}

void CorvelAnalytic::FirstSessionPlaytimeTillQuit() {
    // Shorter play sends nothing, so the event by itself marks an unusually long session.
    if (GameLife::m_TotalTimePassed >= kLongFirstSessionSeconds)
        Send("FirstSessionPlaytimeTillQuit", {{"Time", GameLife::m_TotalTimePassed}});
}

void CorvelAnalytic::SetUserSegmentIndex(int index) {
    // Stored on the device as well, whether or not an analytics service is there to receive the
    // report.
    Preferences::SetInt("LocalUserSegmentIndex", index);
    Log::Info("Analytic SetUserSegmentIndex {}", index);
    Send("UserSegmentIndex", {{"Index", index}});
}

void CorvelAnalytic::ShowAchievement() {
    Send("ShowAchievement");
}

void CorvelAnalytic::OpenPremiumPack(int index) {
    // Both ends are checked before the list is read: 5 gives "OpenPremiumPackRare", while 3 and 8
    // send nothing.
    if (index >= kFirstPremiumPack && index - kFirstPremiumPack < std::ssize(kPremiumPackNames))
        Send(fmt::format("OpenPremiumPack{}", kPremiumPackNames[index - kFirstPremiumPack]), {Age("PlayerAge")});
}

void CorvelAnalytic::StartBoostCustomerCount() {
    Send("StartBoostCustomerCount", {Age()});
}

void CorvelAnalytic::FinishWatchAdReduceRestockTime() {
    Send("FinishWatchAdReduceRestockTime", {Age()});
}

void CorvelAnalytic::FinishWatchAdGoldBoost() {
    Send("FinishWatchAdGoldBoost", {Age()});
}

void CorvelAnalytic::FinishWatchAdGemBoost() {
    Send("FinishWatchAdGemBoost", {Age()});
}

void CorvelAnalytic::FinishWatchAdDoubleEarning() {
    Send("FinishWatchAdDoubleEarning", {Age()});
}

void CorvelAnalytic::FinishWatchAdDoubleFame() {
    Send("FinishWatchAdDoubleFame", {Age()});
}

void CorvelAnalytic::FinishWatchAdOpenTenPacks() {
    Send("FinishWatchAdOpenTenPacks", {Age()});
}

void CorvelAnalytic::LogLoadingWaitTime(float waitTime) {
    Send("LoadingWaitTime", {{"Time", waitTime}});
}

void CorvelAnalytic::LoadingFailed(int percentage) {
    Send("LoadingFailed", {Age(), {"Percentage", percentage}});
}

void CorvelAnalytic::NoInternetScreenShown() {
    // Carries the time spent in the game scene besides the age; the report of a successful
    // reconnection has the same two parameters, so both can be compared.
    Send("NoInternetScreenShown", {Age(), SceneTime()});
}

void CorvelAnalytic::NoInternetScreenReconnectSuccess() {
    Send("NoInternetScreenReconnectSuccess", {Age(), SceneTime()});
}

void CorvelAnalytic::OnPressProcessStock(EItemType itemType, int amount) {
    // Pressing, finishing and finishing offline share one set of parameters and differ only in the
    // event's name.
    SendStock("PressProcessStock", itemType, amount);
}

void CorvelAnalytic::OnFinishProcessStock(EItemType itemType, int amount) {
    SendStock("FinishProcessStock", itemType, amount);
}

void CorvelAnalytic::OfflineFinishProcessStock(EItemType itemType, int amount) {
    SendStock("OfflineFinishProcessStock", itemType, amount);
}

void CorvelAnalytic::OfflineEarning(BigNumberValue amount) {
    // The name gets the notation's suffix here too, and the tutorial isn't checked as it is in
    // AddGold.
    SendCoins("OfflineEarningGold", amount);
}

void CorvelAnalytic::OfflineCustomerVisit(int amount) {
    Send("OfflineCustomerVisit", {{"Amount", amount}});
}

} // namespace ff
