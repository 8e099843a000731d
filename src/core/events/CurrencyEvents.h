// Changes of the balances. `Add` records carry a difference (negative for a price), `Set` records a new balance.
// With `m_NoLerp` the currency bar shows the result at once instead of counting towards it.
#pragma once

#include "core/events/CEventManager.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

struct CEventPlayer_AddCoin : CEvent {
    explicit CEventPlayer_AddCoin(BigNumberValue coinValue, bool noLerp = false)
        : m_CoinValue(coinValue), m_NoLerp(noLerp) {}

    BigNumberValue m_CoinValue;
    bool m_NoLerp;
};

struct CEventPlayer_ReduceCoin : CEvent {
    explicit CEventPlayer_ReduceCoin(BigNumberValue coinValue, bool noLerp = false)
        : m_CoinValue(coinValue), m_NoLerp(noLerp) {}

    BigNumberValue m_CoinValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetCoin : CEvent {
    explicit CEventPlayer_SetCoin(BigNumberValue coinValue) : m_CoinValue(coinValue) {}

    BigNumberValue m_CoinValue;
};

struct CEventPlayer_AddGem : CEvent {
    explicit CEventPlayer_AddGem(int gemValue, bool noLerp = false) : m_GemValue(gemValue), m_NoLerp(noLerp) {}

    int m_GemValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetGem : CEvent {
    explicit CEventPlayer_SetGem(int gemValue) : m_GemValue(gemValue) {}

    int m_GemValue;
};

struct CEventPlayer_AddFame : CEvent {
    explicit CEventPlayer_AddFame(int fameValue, bool noLerp = false) : m_FameValue(fameValue), m_NoLerp(noLerp) {}

    int m_FameValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetFame : CEvent {
    explicit CEventPlayer_SetFame(int fameValue) : m_FameValue(fameValue) {}

    int m_FameValue;
};

struct CEventPlayer_AddDP : CEvent {
    explicit CEventPlayer_AddDP(int dpValue, bool noLerp = false) : m_DPValue(dpValue), m_NoLerp(noLerp) {}

    int m_DPValue;
    bool m_NoLerp;
};

/// Carries the amount before the store-point boosts. 0 only refreshes the screens.
struct CEventPlayer_AddStorePoint : CEvent {
    explicit CEventPlayer_AddStorePoint(int storePointValue, bool noLerp = false)
        : m_StorePointValue(storePointValue), m_NoLerp(noLerp) {}

    int m_StorePointValue;
    bool m_NoLerp;
};

/// A price is not affordable.
struct CEventPlayer_NotEnoughCurrency : CEvent {
    static constexpr int kCoins = 0;
    static constexpr int kGems = 1;
    static constexpr int kFame = 2;
    static constexpr int kDestinyPoints = 3;

    explicit CEventPlayer_NotEnoughCurrency(int resourceIndex) : m_ResourceIndex(resourceIndex) {}

    int m_ResourceIndex;
};

/// Announces gems that the server granted.
struct CEventPlayer_OpenGetGemScreen : CEvent {
    explicit CEventPlayer_OpenGetGemScreen(int gemValue, bool isNewsletterReward = false)
        : m_GemValue(gemValue), m_IsNewsletterReward(isNewsletterReward) {}

    int m_GemValue;
    bool m_IsNewsletterReward;
};

} // namespace ff
