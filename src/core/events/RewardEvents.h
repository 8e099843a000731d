// Answers of the cloud functions that grant rewards and validate spending.
// `m_IsSuccess`: the server answered; when it is false the numbers are 0. `m_PurchaseSuccess`: it accepted the spend.
#pragma once

#include "core/events/CEventManager.h"

namespace ff {

/// Answers a gem spend. Also answers the gem boost, with the gems granted in `m_Cost`.
struct CFabEvent_ValidateGemPurchaseCallback : CEvent {
    CFabEvent_ValidateGemPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

struct CFabEvent_ValidateShopGoldPurchaseCallback : CEvent {
    CFabEvent_ValidateShopGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int goldGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_GoldGet(goldGet) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    int m_GoldGet;
};

/// `m_PackGet` is the kind of pack, or -1 when none was granted.
struct CFabEvent_ValidateShopPackPurchaseCallback : CEvent {
    CFabEvent_ValidateShopPackPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int packGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_PackGet(packGet) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    int m_PackGet;
};

struct CFabEvent_ServerRateGameCallback : CEvent {
    CFabEvent_ServerRateGameCallback(bool isSuccess, int gemAmount) : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ServerQuestCompleteCallback : CEvent {
    CFabEvent_ServerQuestCompleteCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ServerClaimDailyRewardCallback : CEvent {
    CFabEvent_ServerClaimDailyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ValidateMonthlyRewardCallback : CEvent {
    CFabEvent_ValidateMonthlyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_SpecialEventUpdateCallback : CEvent {
    CFabEvent_SpecialEventUpdateCallback(bool isSuccess, int valueReturned)
        : m_IsSuccess(isSuccess), m_ValueReturned(valueReturned) {}

    bool m_IsSuccess;
    int m_ValueReturned;
};

} // namespace ff
