/*
 * Fills a quest row from its table entry and the player's state, and sends the claim to the
 * backend. SetupQuest binds the row to a quest and has to come before UpdateUI, which works out
 * level, goal and progress and stores them for OnPressClaim. A claim pays nothing by itself: the
 * gems fly and the sheet is arranged anew only when a successful answer arrives.
 */
#include "management/quests/QuestUI.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "backend/login/PlayFabLogin.h"
#include "core/numbers/AmountText.h"
#include "core/state/CPlayerData.h"
#include "core/tables/QuestData.h"
#include "management/quests/QuestRules.h"
#include "management/quests/QuestScreen.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

void QuestUI::SetupQuest(QuestScreen* questScreen, const QuestData& questData) {
    m_QuestScreen = questScreen;
    // Keeps the address and not a copy, so the table entry must outlive the row's use of it.
    m_CurrentQuestData = &questData;
    m_QuestType = questData.questType;
    m_QuestIcon->m_Sprite = questData.icon;
    m_QuestIcon->Object().SetLocalScale(questData.iconScale);
    m_QuestMiniIcon->m_Sprite = questData.iconMini;
    m_QuestMiniIcon->Object().SetActive(static_cast<bool>(questData.iconMini));
    m_TitleText->SetText(questData.GetName());
    UpdateUI();
}

void QuestUI::UpdateUI() {
    constexpr int kFallbackGoal = 100;
    const QuestData& quest = *m_CurrentQuestData;
    m_CurrentQuestLevel = CPlayerData::m_QuestLevelList[m_QuestType];
    // Needs a level that still has a goal. RankOpenQuests leaves out quests without one before
    // rows are handed out.
    const int goal = quest.amountRequiredList[m_CurrentQuestLevel];
    // The goal is a divisor below, so it must stay above 0.
    m_GoalAmount = goal > 0 ? goal : kFallbackGoal;
    m_CurrentAmount = QuestScreen::GetCurrentAmount(m_QuestType);

    m_GemGainAmount = Prices::Get().QuestGems(m_CurrentQuestLevel);
    m_GemGainText->SetText("+" + Text::Number(m_GemGainAmount));
    m_DescriptionText->SetText(quest.GetDescription().With("XXX", m_GoalAmount));
    // Done is done: what is beyond the goal would read as a goal passed by mistake.
    m_CurrentAmountText->SetText(CountText(std::min(m_CurrentAmount, m_GoalAmount)) + "/" + CountText(m_GoalAmount));
    // The stored amount may exceed the goal, so the bar is limited separately: 150 of 100 fills it
    // exactly.
    m_ProgressBarFill->m_FillAmount = Clamp01(static_cast<float>(m_CurrentAmount) / static_cast<float>(m_GoalAmount));
    m_GoalPercentText->SetText(Text::Number(QuestPercent(m_CurrentAmount, m_GoalAmount)) + "%");
    m_BtnCannotClaimImage->SetActive(m_CurrentAmount < m_GoalAmount);
}

void QuestUI::OnPressClaim() {
    // Compares the amounts from the last UpdateUI, so the button agrees with what the row shows.
    if (UpdatingServerScreen::m_IsActive || m_CurrentAmount < m_GoalAmount)
        return;
    AwaitAnswer(PlayFabLogin::Server_ValidateQuestCompleted(m_CurrentQuestLevel, m_QuestType), this,
                &QuestUI::QuestCompleteCallback);
}

// The level and the gems come with the answer itself, which saves them.
void QuestUI::QuestCompleteCallback(const CFabEvent_ServerQuestCompleteCallback& answer) {
    // The row keeps its state after a failure, so the player can press again.
    if (!answer.m_IsSuccess)
        return;
    // Uses the amount from the answer, which can differ from m_GemGainAmount on the row.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, answer.m_GemAmount);
    // This returns all rows to the pool and may give this one another quest, so it comes last.
    m_QuestScreen->ArrangeQuestUI();
}

} // namespace ff
