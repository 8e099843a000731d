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

Text Effect(EBoost boost) {
    switch (boost) {
    case EBoost::Crowd: return Tr("More customers come in, and more of them spend big.");
    case EBoost::Express:
        return HasOrderOnItsWay() ? Tr("Every order on its way arrives an hour sooner.")
                                  : Tr("No order is on its way. Order stock first, then Express takes an hour off it.");
    case EBoost::Coins:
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

bool HasOrderOnItsWay() {
    return std::ranges::any_of(CPlayerData::m_IsStockProcessingList, [](bool isOnItsWay) { return isOnItsWay; });
}

float CrowdSecondsLeft() {
    float left = 0;
    for (int type = 0; type < kCustomerTypeCount; ++type)
        if (CPlayerData::m_CustomerPercentageAddEnabled[type])
            left = std::max(left, CPlayerData::m_CustomerPercentageAddTime[type] -
                                      CPlayerData::m_CustomerPercentageAddTimer[type]);
    return left;
}

void BoostPrompt::Offer(EBoost boost, std::function<void()> take) {
    const bool isOfUse = boost != EBoost::Express || HasOrderOnItsWay();
    m_Take = isOfUse ? std::move(take) : nullptr;
    m_Title->SetText(Title(boost));
    m_Effect->SetText(Effect(boost));
    m_Duration->SetText(Duration(boost));
    m_Picture->m_Sprite = m_Pictures[static_cast<int>(boost)];
    m_TakeGrp->SetActive(isOfUse);
    m_NothingToDoGrp->SetActive(!isOfUse);
    OpenScreen();
}

void BoostPrompt::OnPressTake() {
    const auto take = std::exchange(m_Take, nullptr);
    CloseScreen();
    if (take)
        take();
}

void BoostPrompt::OnFrame() {
    ModalScreen::OnFrame();
    const float left = CPlayerData::m_HasFinishedTutorial ? CrowdSecondsLeft() : 0;
    m_ClockGrp->SetActive(left > 0);
    if (left > 0) {
        const int seconds = static_cast<int>(std::ceil(left));
        m_ClockText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
}

} // namespace ff
