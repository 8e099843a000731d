// Grants the boosts of the HUD's left edge. No advert is shown: each button pays at once, and then hides for a while.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

struct CEventPlayer_FinishedCorvelWatchAd;
struct CFabEvent_ValidateGemPurchaseCallback;

/// The coin boost for a shop of that size. Its share shrinks as the shop grows, down to a fifth.
BigNumberValue MoneyBoostAmount(BigNumberValue highestSpending, BigNumberValue supplyMinimum);

class WatchAdScreen final : public Component {
public:
    /// The customer boost.
    void OpenScreen();
    void OpenReduceRestockTimeScreen();
    void OpenMoneyBoostScreen();
    void OpenGemBoostScreen();

    /// Counts one boost of the day for any `AdIndex`, and grants those that are this component's.
    void GivePowerup(int adIndex);
    void HideAdButton(int adIndex);

    Handle<SceneObject> m_CustomerBoostVFX;
    Handle<SceneObject> m_RestockTimeBoostVFX;

private:
    void OnActivated() override;
    void OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event);
    void ValidateGemPurchaseCallback(const CFabEvent_ValidateGemPurchaseCallback& answer);

    BigNumberValue m_MoneyBoostGainAmount;
};

} // namespace ff
