// Answers of the cloud functions that grant rewards and validate spending.
// `m_IsSuccess`: the server answered; when it is false the numbers are 0. `m_PurchaseSuccess`: it accepted the spend.
#pragma once

#include "core/events/CEventManager.h"
#include "platform/backend/BackendRecords.h"

namespace ff {

/// The base of a cloud call's answer. See AwaitAnswer.
struct CallAnswer : CEvent {
    RequestId m_RequestId = kNoRequest;
};

/// Answers a gem spend. Also answers the gem boost, with the gems granted in `m_Cost`.
struct CFabEvent_ValidateGemPurchaseCallback : CallAnswer {
    CFabEvent_ValidateGemPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

struct CFabEvent_ValidateShopGoldPurchaseCallback : CallAnswer {
    CFabEvent_ValidateShopGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int goldGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_GoldGet(goldGet) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    int m_GoldGet;
};

/// `m_PackGet` is the kind of pack, or -1 when none was granted.
struct CFabEvent_ValidateShopPackPurchaseCallback : CallAnswer {
    CFabEvent_ValidateShopPackPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int packGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_PackGet(packGet) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    int m_PackGet;
};

struct CFabEvent_ServerRateGameCallback : CallAnswer {
    CFabEvent_ServerRateGameCallback(bool isSuccess, int gemAmount) : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ServerQuestCompleteCallback : CallAnswer {
    CFabEvent_ServerQuestCompleteCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ServerClaimDailyRewardCallback : CallAnswer {
    CFabEvent_ServerClaimDailyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_ValidateMonthlyRewardCallback : CallAnswer {
    CFabEvent_ValidateMonthlyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}

    bool m_IsSuccess;
    int m_GemAmount;
};

struct CFabEvent_SpecialEventUpdateCallback : CallAnswer {
    CFabEvent_SpecialEventUpdateCallback(bool isSuccess, int valueReturned)
        : m_IsSuccess(isSuccess), m_ValueReturned(valueReturned) {}

    bool m_IsSuccess;
    int m_ValueReturned;
};

struct CFabEvent_ValidateGoldPurchaseCallback : CallAnswer {
    CFabEvent_ValidateGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}

    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

struct CFabEvent_Server_DiscordJoinCallback : CallAnswer {
    explicit CFabEvent_Server_DiscordJoinCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}

    bool m_IsSuccess;
};

} // namespace ff
