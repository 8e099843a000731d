// Earning an event's points, and claiming its milestones.
#include "management/events/SpecialEventScreen.h"

#include <utility>

#include "backend/calls/AwaitAnswer.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "cards/albums/CollectionChampionScreen.h"
#include "cards/ghost/OpenGhostPackScreen.h"
#include "core/events/CurrencyEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Label.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

// ---- Points

void SpecialEventScreen::AddPoints(int points) {
    // The screen's own count drives the display, and the one in the player's state is what Join
    // restores from. Both must rise together, and both stop at the largest int instead of
    // wrapping.
    m_GemSpentAmount = SaturatingAdd(m_GemSpentAmount, points);
    CPlayerData::m_EventPoint1 = SaturatingAdd(CPlayerData::m_EventPoint1, points);
    EvaluateCardCount();
}

void SpecialEventScreen::OnAddGem(const CEventPlayer_AddGem& event) {
    // Only spending earns points, and it arrives as a negative amount: -30 gives 30 points, while
    // gems received give none.
    if (!m_IsEventActive || !m_IsEventStarted || m_IsEventEnded || !CountsGems() || event.m_GemValue >= 0)
        return;
    // A plain minus would overflow for the lowest int.
    const int spent = SaturatingSubtract(0, event.m_GemValue);
    AddPoints(spent);
    Report(ESpecialEventStep::AddPoints, spent);
}

void SpecialEventScreen::OnPressSpecialEventCustomer() {
    // Each tap shows at once, but the backend hears of them twenty at a time to save calls. A
    // remainder is sent on a pause, on quitting or on a change of scene.
    constexpr int kTapsPerReport = 20;
    if (m_EventIndex != SpecialEventId::kPumpkinParade)
        return;
    SoundManager::PlayAudio("SFX_Popup", 0.15f, 1.5f);
    AddPoints(1);
    if (++m_PointCollected >= kTapsPerReport)
        SendPendingTaps();
}

void SpecialEventScreen::SendPendingTaps() {
    // The count is zeroed as it is read, so no tap is reported twice.
    if (m_PointCollected > 0)
        Report(ESpecialEventStep::AddPoints, std::exchange(m_PointCollected, 0));
}

// ---- Milestones

void SpecialEventScreen::OnPressClaimReward(int index) {
    // A press during a server call could claim the same milestone again. The index check also
    // covers the claim button once all are claimed, when m_GoalClaimedIndex equals the count.
    if (UpdatingServerScreen::m_IsActive || !m_MilestoneList.HasIndex(index))
        return;
    SoundManager::GenericConfirm();
    const EClaimVerdict verdict =
        JudgeClaim(index, m_GoalClaimedIndex, m_DayPassed, m_GemCardAmount >= m_RewardRequirementAmountList[index]);
    if (verdict == EClaimVerdict::Allowed) {
        const auto step =
            m_IsGemReward[index] ? ESpecialEventStep::ClaimGemMilestone : ESpecialEventStep::ClaimMilestone;
        AwaitAnswer(Report(step, 1, true), this, &SpecialEventScreen::OnSpecialEventUpdateCallback);
        return;
    }
    // Showing it anew restarts its animation.
    m_ErrorTextGrp->SetActive(false);
    m_ErrorText->SetText(Tr(m_ErrorTextList[verdict]));
    m_ErrorTextGrp->SetActive(true);
}

// The milestone's goods come with the answer itself, which saves them. This shows them.
void SpecialEventScreen::OnSpecialEventUpdateCallback(const CFabEvent_SpecialEventUpdateCallback& answer) {
    if (!answer.m_IsSuccess)
        return;
    // Must run before the next line, while m_GoalClaimedIndex still points at the milestone just
    // claimed.
    ShowReward(m_MilestoneList[m_GoalClaimedIndex], answer.m_ValueReturned);
    // The grant has already raised the count in the player's state; this takes it over.
    m_GoalClaimedIndex = CPlayerData::m_EventPoint2;
    ShowClaimed();
    // After the event's end, claiming the last earned milestone is what leads on to the end page.
    EvaluateClaimedAllReward();
    PlayFabSaveData::SaveCloudData();
}

void SpecialEventScreen::ShowReward(const Milestone& milestone, int gems) {
    ShowGems(gems);
    if (milestone.storePoints > 0)
        m_OpenGhostPackScreen->OpenScreen();
    if (milestone.specialCard > 0) {
        m_CollectionChampionScreen->OpenScreen();
        // Special cards go by negative numbers, the same ones that the grant adds to the player's
        // list.
        m_CollectionChampionScreen->ViewSpecialCardUI(-milestone.specialCard);
    }
}

void SpecialEventScreen::ShowGems(int gems) {
    if (gems > 0)
        CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gems);
}

} // namespace ff
