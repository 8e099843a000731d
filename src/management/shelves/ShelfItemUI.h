// One item's row on the shelf screen: moves it between the warehouse and the shelf in steps of a chosen size, and
// holds the store manager's refill settings for it.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "management/restock/AutoManagerRow.h"

namespace ff {

class Image;
class Label;

class ShelfItemUI : public AutoManagerRow {
public:
    /// Adding mode: shows what the warehouse holds.
    void LoadAmount(EShelfType shelfType);
    /// Removing mode: shows what the shelf holds.
    void LoadAmountOnShelf(EShelfType shelfType);
    void UnlockCheck();
    void UpdateAddAmountUI();
    void ShowArrowIndicator(bool isShown);

    void OnPressAddMinusButton();
    void OnPressAddCountLevel();
    void OnPressMinusCountLevel();
    void OnPressAutoManagerToggleButton();
    void OnPressAddAutoRestockPercent(bool isReduce);

    EItemType m_ItemType = EItemType::None;
    /// The row shows once that upgrade has that level.
    EUpgradeType m_UnlockConditionType = EUpgradeType::None;
    int m_UnlockConditionLevel = 0;

    Handle<Image> m_Image;
    Handle<Label> m_NameText, m_AmountText, m_AddAmountText, m_ReduceAmountText, m_AutoRestockPercentText;
    /// Says where the amount is.
    Handle<Label> m_PlaceText;
    Handle<SceneObject> m_AddBtn, m_ReduceBtn;
    /// Grey the two buttons while a press would move nothing.
    Handle<SceneObject> m_CannotAddGrp, m_CannotReduceGrp;
    Handle<SceneObject> m_ArrowIndicator;

private:
    void Load(EShelfType shelfType, bool isAdding, int amount);
    void AddToShelf();
    void TakeFromShelf();
    void ChangeCountLevel(int change);
    void ShowAutoRestockPercent();
    bool IsOnCredit() const;

    EShelfType m_ShelfType = EShelfType::None;
    bool m_IsAdding = true;
    int m_CurrentShelfAddItemAmountLevel = 0;
    int m_AddAmount = 100;
};

} // namespace ff
