// The bar with the player's coins, gems and fame, and the timing of the boost buttons.
// It holds no money: it follows the same events that the player state books.
#pragma once

#include <optional>

#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"
#include "shopfloor/currency/CountingBalance.h"

namespace ff {

class Label;
class Tween;
struct CEventPlayer_AddCoin;
struct CEventPlayer_AddFame;
struct CEventPlayer_AddGem;
struct CEventPlayer_CloseWatchAdScreen;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_ReduceCoin;
struct CEventPlayer_SetCoin;
struct CEventPlayer_SetFame;
struct CEventPlayer_SetGem;
struct CEventPlayer_TutorialFinished;
struct CFabEvent_FinishPlayfabDataLoading;

class CurrencyManager : public Component {
public:
    static constexpr int kPlusGems = 0;
    static constexpr int kPlusCoins = 1;

    CurrencyManager();

    // These change only what is shown. With `noLerp` it shows at once, even while the bar is frozen.
    void AddCoin(BigNumberValue coinValue, bool noLerp);
    void ReduceCoin(BigNumberValue coinValue, bool noLerp);
    void AddGem(int gemValue, bool noLerp);
    void AddFame(int fameValue, bool noLerp);

    /// Opens the gem shop at the offer that goes with the balance.
    void OnPressPlusBtn(int index);

    void PlayAddCoinAnimation();
    void PlayAddGemAnimation();
    void PlayAddFameAnimation();

    /// The most frames that a count takes.
    int m_MaxLerpTime = 150;
    Handle<Label> m_CoinText, m_GemText, m_FameText;
    Handle<Tween> m_CoinBarScaler, m_GemBarScaler, m_FameBarScaler;
    /// The customer, restock, coin and gem boosts. The last two take turns.
    Handle<SceneObject> m_WatchAdBtn1, m_WatchAdBtn2, m_WatchAdBtn3, m_WatchAdBtn4;

private:
    /// A balance's looping sound. It runs during a count, and for a moment after a change that shows at once.
    struct CountSound {
        void (*setEnabled)(bool);
        std::optional<float> blipSeconds{};

        void Blip();
        void Update();
    };

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivated() override;

    void ShowCoins();
    void ShowCoinsAtOnce();
    void SilenceCounts();
    void Change(CountingBalance& balance, int amount, bool noLerp, Label& text, Tween& pulse, CountSound& sound) const;
    static void Count(CountingBalance& balance, Label& text, Tween& pulse, CountSound& sound);

    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void CPlayer_OnSetGem(const CEventPlayer_SetGem& event);
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& event);
    void CPlayer_OnSetFame(const CEventPlayer_SetFame& event);
    void CPlayer_OnAddFame(const CEventPlayer_AddFame& event);

    // ---- Boost buttons

    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    void OnCloseWatchAdScreen(const CEventPlayer_CloseWatchAdScreen& event);
    void TutorialFinished(const CEventPlayer_TutorialFinished& event);
    void HideBoostButtons();
    void ResetBoostButtons();
    Routine DelayResetWatchAd1();
    Routine DelayResetWatchAd2();
    Routine DelayResetWatchAd3();

    bool m_HasInit = false;
    BigNumberValue m_FinalCoin;
    std::optional<BigNumberValue> m_ShownCoin;
    CountingBalance m_Gems, m_Fame;
    CountSound m_CoinSound, m_GemSound, m_FameSound;
};

} // namespace ff
