// The handlers through which the balances change.
#include "core/state/CPlayerData.h"

#include <algorithm>

#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

// Applies currency events to the static balances. Once the component is active, each event reaches
// its handler, which changes one balance and, for some currencies, a running total or a record
// high. Gems, fame, destiny points and store points are held between 0 and their caps, while coins
// are big numbers with no cap here. The saturating sum comes before the clamp, so a huge amount
// ends at the cap instead of wrapping round to a negative balance.
void AddCapped(int& balance, int amount, int cap) {
    balance = std::clamp(SaturatingAdd(balance, amount), 0, cap);
}

void KeepHighest(BigNumberValue& highest, BigNumberValue balance) {
    if (balance.IsMoreThan(highest))
        highest = balance;
}

} // namespace

// A handler receives its event only through its line here, so a new one must be added to this list
// as well.
void CPlayerData::OnActivated() {
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnSetCoin);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnAddCoin);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnReduceCoin);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnSetGem);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnAddGem);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnSetFame);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnAddFame);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnAddDP);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnAddStorePoint);
    CEventManager::ListenWhileActive(this, &CPlayerData::CPlayer_OnChangeScene);
}

// Setting a lower balance leaves the record high where it was.
void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
    m_CoinValue = event.m_CoinValue;
    KeepHighest(m_HighestValueReached, m_CoinValue);
}

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
    m_CoinValue.AddValue(event.m_CoinValue);
    KeepHighest(m_HighestValueReached, m_CoinValue);
}

// Records what is left, not the price: paying 90 out of 100 offers 10 as the new high.
// AutoFillShelfMaxAmountPerSecond takes its step from this record.
void CPlayerData::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event) {
    m_CoinValue.ReduceValue(event.m_CoinValue);
    KeepHighest(m_HighestSpendingReached, m_CoinValue);
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
    m_GemAmount = std::clamp(event.m_GemValue, 0, kMaxGems);
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& event) {
    AddCapped(m_GemAmount, event.m_GemValue, kMaxGems);
    // The total takes the whole amount even where the cap cuts the balance: adding 50 to 999,990
    // gems leaves 999,999, yet the total grows by 50.
    m_TotalGemAdd = SaturatingAdd(m_TotalGemAdd, event.m_GemValue);
}

void CPlayerData::CPlayer_OnSetFame(const CEventPlayer_SetFame& event) {
    m_FamePoint = std::clamp(event.m_FameValue, 0, kMaxFame);
}

void CPlayerData::CPlayer_OnAddFame(const CEventPlayer_AddFame& event) {
    AddCapped(m_FamePoint, event.m_FameValue, kMaxFame);
    m_TotalFameAdd = SaturatingAdd(m_TotalFameAdd, event.m_FameValue);
}

void CPlayerData::CPlayer_OnAddDP(const CEventPlayer_AddDP& event) {
    AddCapped(m_DestinyPoint, event.m_DPValue, kMaxDestinyPoints);
}

void CPlayerData::CPlayer_OnAddStorePoint(const CEventPlayer_AddStorePoint& event) {
    // The multiplier is applied here, so senders pass the plain amount: 10 points add 44.
    AddCapped(m_StorePoint, GetStorePointMultipliedAmount(event.m_StorePointValue), kMaxStorePoints);
}

void CPlayerData::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event) {
    m_CurrentLevelName = event.m_SceneName;
}

void CPlayerData::AddEarningForGlobalPoint(BigNumberValue value) {
    m_TotalEarningForGlobalPoint.AddValue(value);
}

void CPlayerData::AddGlobalPointCache(int amount) {
    m_GlobalPointCached = SaturatingAdd(m_GlobalPointCached, amount);
}

} // namespace ff
