// One to-do target's row. It counts the target's progress, pays its coins, and leads to where it can be worked on.
#pragma once

#include "core/state/SavedRecords.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Image;
class Label;
class QuestScreen;
struct UpgradeDataList;

class TargetTodoUI final : public Component {
public:
    /// Shows the stored target at `m_Index`.
    void SetupTodoData(QuestScreen* questScreen);
    void AddCurrentAmount(int amount);
    void EvaluateClaimed();
    void OnPressInfo();
    void OnPressClaim();

    void OnItemSold(EItemType itemType, int amount);
    void OnOpenCardPack(int packIndex, int amount);
    void OnShelfUnlocked();
    void OnShelfUpgraded();
    void OnShopUpgraded(EUpgradeType upgradeType);

    /// The row's place on the screen, and its target's in `CPlayerData::m_QuestToDoDataList`.
    int m_Index = 0;
    Handle<Image> m_Icon, m_ProgressBarFill;
    Handle<Label> m_TitleText, m_CurrentAmountText, m_MoneyText;
    Handle<SceneObject> m_BtnCannotClaimImage, m_ClaimedIcon, m_CompletedGrp;
    /// Gives way to `m_CompletedGrp`.
    Handle<SceneObject> m_ButtonGrp;

private:
    QuestToDoData& Target() const;
    /// False before the setup, and for a row beyond the list's end.
    bool HasTarget() const;
    /// Whether what happens in the shop now counts for this row, if it is of that kind.
    bool IsCounting(EToDoType kind) const;
    int Goal() const;
    bool IsComplete() const { return Target().currentCount >= Goal(); }
    void ShowProgress();

    Handle<QuestScreen> m_QuestScreen;
    bool m_HasInit = false;
    /// The table's row of the upgrade that the target asks for, if it asks for one.
    const UpgradeDataList* m_UpgradeDataList = nullptr;
};

} // namespace ff
