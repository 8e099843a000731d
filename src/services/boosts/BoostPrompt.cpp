/*
 * Shows a boost's title, effect and duration, and runs the caller's grant only when the player
 * takes it. Offer stores the boost and its grant, fills in the texts and opens the prompt;
 * OnPressTake checks once more, closes it and calls the grant. OnFrame keeps the texts in step
 * with the orders while the prompt is open, and runs the clock of the crowd whether it is open or
 * not.
 */
#include "services/boosts/BoostPrompt.h"

#include "core/numbers/AmountText.h"
#include "core/state/CPlayerData.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/boosts/WatchAdScreen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ff {

namespace {

/// Of the crowd and the rush, as the customers' rules run them.
constexpr int kCrowdSeconds = 30;

Text ExpressEffect() {
    // Asked first, so an arrived delivery is mentioned only when nothing else is still on its way.
    if (HasOrderOnItsWay())
        return Tr("Every order on its way arrives an hour sooner.");
    if (HasDeliveryToCollect())
        return Tr("Your orders have arrived: collect them in Restock. Express takes an hour off orders on their way.");
    return Tr("No order is on its way. Order stock first, then Express takes an hour off it.");
}

Text Effect(EBoost boost) {
    switch (boost) {
    case EBoost::Crowd: return Tr("More customers come in, and more of them spend big.");
    case EBoost::Express: return ExpressEffect();
    case EBoost::Coins:
        // Worked out by the same function and from the same two values as the gift itself in
        // WatchAdScreen, so the figure promised and the one given agree; change them together.
        return Tr("A gift of XXX for your shop.")
            .With("XXX", PriceText(MoneyBoostAmount(CPlayerData::m_HighestSpendingReached,
                                                    CPlayerData::GetMoneyBoostMinimum())));
    case EBoost::Gems: return Tr("A gift of XXX gems.").With("XXX", Prices::Get().boostGems);
    case EBoost::Rush: return Tr("A wave of customers rushes in, many of them big spenders.");
    }
    return {};
}

Text Duration(EBoost boost) {
    switch (boost) {
    case EBoost::Crowd: return Tr("For XXX seconds").With("XXX", kCrowdSeconds);
    case EBoost::Rush: return Tr("For XXX seconds, once only").With("XXX", kCrowdSeconds);
    case EBoost::Express:
        // With no order on its way nothing would happen, so no duration is shown; otherwise it
        // shares the text of the instant boosts.
        if (!HasOrderOnItsWay())
            return {};
        [[fallthrough]];
    default: return Tr("At once");
    }
}

Text Title(EBoost boost) {
    switch (boost) {
    case EBoost::Crowd: return Tr("Crowd");
    case EBoost::Express: return Tr("Express");
    case EBoost::Coins: return Tr("Coins");
    case EBoost::Gems: return Tr("Gems");
    case EBoost::Rush: return Tr("Rush!");
    }
    return {};
}

} // namespace

// The longest remainder among the customer types counts: with 30 - 12 = 18 and 30 - 20 = 10
// seconds left, the answer is 18. Starting from 0 keeps an overrun timer from giving a negative
// result.
float CrowdSecondsLeft() {
    float left = 0;
    for (int type = 0; type < kCustomerTypeCount; ++type)
        if (CPlayerData::m_CustomerPercentageAddEnabled[type])
            left = std::max(left, CPlayerData::m_CustomerPercentageAddTime[type] -
                                      CPlayerData::m_CustomerPercentageAddTimer[type]);
    return left;
}

void BoostPrompt::Offer(EBoost boost, std::function<void()> take) {
    m_Boost = boost;
    m_Take = std::move(take);
    m_Title->SetText(Title(boost));
    // The pictures must stand in the order of EBoost, with one for each value.
    m_Picture->m_Sprite = m_Pictures[static_cast<int>(boost)];
    // Reads m_Boost, so it has to come after the assignment above.
    ShowWhatItDoes();
    OpenScreen();
}

bool BoostPrompt::IsOfUse() const {
    // Only Express can be of no use; the other boosts have an effect at any time.
    return m_Boost != EBoost::Express || HasOrderOnItsWay();
}

void BoostPrompt::ShowWhatItDoes() {
    // Remembered so that OnFrame can tell when the answer has changed since the texts were
    // written.
    m_IsShownOfUse = IsOfUse();
    m_Effect->SetText(Effect(m_Boost));
    m_Duration->SetText(Duration(m_Boost));
    m_TakeGrp->SetActive(m_IsShownOfUse);
    m_NothingToDoGrp->SetActive(!m_IsShownOfUse);
}

// The last order may arrive while the prompt is open: then it says so, and spends nothing.
void BoostPrompt::OnPressTake() {
    if (!IsOfUse()) {
        ShowWhatItDoes();
        return;
    }
    // Taken out of the member before the call, so a second press finds nothing to grant, and a
    // grant that makes a new offer doesn't overwrite the function that is running.
    const auto take = std::exchange(m_Take, nullptr);
    // Kept apart from m_Boost, which a later offer replaces while this crowd may still be coming.
    if (m_Boost == EBoost::Crowd || m_Boost == EBoost::Rush)
        m_ClockBoost = m_Boost;
    CloseScreen();
    if (take)
        take();
}

void BoostPrompt::OnFrame() {
    ModalScreen::OnFrame();
    // Rewrites the texts only when the answer flips, not on every frame.
    if (m_IsScreenOpen && IsOfUse() != m_IsShownOfUse)
        ShowWhatItDoes();
    const float left = CPlayerData::m_HasFinishedTutorial ? CrowdSecondsLeft() : 0;
    m_ClockGrp->SetActive(left > 0);
    if (left > 0) {
        m_ClockIcon->m_Sprite = m_Pictures[static_cast<int>(m_ClockBoost)];
        // Rounded up, so the clock never shows 0:00 while time is left: 0.4 seconds read 0:01, and
        // 65.2 read 1:06.
        const int seconds = static_cast<int>(std::ceil(left));
        m_ClockText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
}

} // namespace ff
