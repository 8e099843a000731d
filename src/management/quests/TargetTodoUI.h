// One to-do target's row. It shows the target's progress, pays its coins, and leads to where it can be worked on.
#pragma once

#include "core/state/SavedRecords.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Image;
class Label;
class QuestScreen;

class TargetTodoUI final : public Component {
public:
    /// Shows the stored target at `m_Index`.
    void SetupTodoData(QuestScreen* questScreen);
    /// Shows the target's count, which the quest screen keeps.
    void ShowProgress();
    void EvaluateClaimed();
    void OnPressInfo();
    void OnPressClaim();

    /// The row's place on the screen, and its target's in `CPlayerData::m_QuestToDoDataList`.
    int m_Index = 0;
    Handle<Image> m_Icon, m_ProgressBarFill;
    Handle<Label> m_TitleText, m_CurrentAmountText, m_MoneyText;
    Handle<SceneObject> m_BtnCannotClaimImage, m_ClaimedIcon, m_CompletedGrp;
    /// Gives way to `m_CompletedGrp`.
    Handle<SceneObject> m_ButtonGrp;

private:
    QuestToDoData& Target() const;

    Handle<QuestScreen> m_QuestScreen;
};

} // namespace ff
