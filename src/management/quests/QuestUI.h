// One quest's row: its progress, and the claim that the backend pays in gems.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Image;
class Label;
class QuestScreen;
struct CFabEvent_ServerQuestCompleteCallback;
struct QuestData;

class QuestUI final : public Component {
public:
    /// `questData` is a row of the quest table.
    void SetupQuest(QuestScreen* questScreen, const QuestData& questData);
    void UpdateUI();
    void OnPressClaim();

    Handle<Image> m_QuestIcon, m_QuestMiniIcon, m_ProgressBarFill;
    Handle<Label> m_TitleText, m_DescriptionText, m_CurrentAmountText, m_GoalPercentText, m_GemGainText;
    Handle<SceneObject> m_BtnCannotClaimImage;

private:
    /// The row may show another quest by the time the answer comes.
    void QuestCompleteCallback(const CFabEvent_ServerQuestCompleteCallback& answer);

    Handle<QuestScreen> m_QuestScreen;
    const QuestData* m_CurrentQuestData = nullptr;
    EQuestType m_QuestType{};
    int m_CurrentQuestLevel = 0;
    int m_CurrentAmount = 0;
    int m_GoalAmount = 1;
    /// As shown. The backend adds the destiny bonus.
    int m_GemGainAmount = 1;
};

} // namespace ff
