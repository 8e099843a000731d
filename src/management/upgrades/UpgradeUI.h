// One upgrade's row: its level, what the next level does and costs, and the button that buys it. A destiny power is
// paid in destiny points. A price in gems is only paid once the server has agreed.
#pragma once

#include <optional>

#include "core/tables/UpgradeDataList.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class HoldToRepeat;
class Image;
class Label;
struct CFabEvent_ValidateGemPurchaseCallback;

enum class EUpgradeShortage { None, Fame, Gems, Coins, DestinyPoints };

class UpgradeUI : public Component {
public:
    /// Hides the whole pool, then binds a row to each upgrade that is on offer and shows it in `layout`.
    /// Returns those rows.
    static List<Handle<UpgradeUI>> Arrange(const List<Handle<UpgradeUI>>& rows, const List<UpgradeDataList>& upgrades,
                                           bool isDestinyPower, SceneObject& pool, SceneObject& layout);

    void SetupPrice(const UpgradeDataList& upgradeDataList, bool isDestinyPower);
    void UpdateUI();
    void UpdateStatChangeUI(int level);
    EUpgradeShortage HasEnoughResourcesToUpgrade(bool popupNotEnoughUI) const;
    void OnPressUpgrade();
    /// Pays for one level, gems aside, and grants it.
    void ProcessUpgrade();
    /// A row is only ever bound to an upgrade that is on offer.
    bool IsUnlocked() const { return true; }

    void ShowArrowIndicator();
    void ShowUnlockText();
    void ShowUpgradeText();

    using Offer = UpgradeOffer;

    EUpgradeType m_UpgradeType = EUpgradeType::None;

    Handle<SceneObject> m_GoldCostGrp, m_FameCostGrp, m_GemCostGrp, m_DPCostGrp, m_DPBGGrp;
    /// Greys the button while the level can't be bought.
    Handle<SceneObject> m_BtnCannotUpradeImage, m_MaxLevelGrp;
    Handle<SceneObject> m_BtnGrp, m_ArrowIndicator;
    /// The button's two captions.
    Handle<SceneObject> m_UpgradeText, m_UnlockText;
    Handle<Image> m_UpgradeIcon, m_UpgradeMiniIcon;
    Handle<Label> m_TitleText, m_DescriptionText, m_LevelText, m_StatBeforeText, m_StatAfterText;
    Handle<Label> m_GoldCostText, m_FameCostText, m_GemCostText, m_DPCostText;
    Handle<HoldToRepeat> m_Hold;

private:
    std::optional<StatChange> SupplyStatChange(int level) const;
    void OnActivated() override;
    template <class Event>
    void OnBalanceChanged(const Event&);
    void ValidateGemPurchaseCallback(const CFabEvent_ValidateGemPurchaseCallback& event);

    bool IsAtMaxLevel() const { return m_CurrentLevel >= m_MaxLevel; }
    void ShowPrices();
    void ShadeButton();
    Offer CurrentOffer() const;
    void Buy(const Offer& offer);

    UpgradeDataList m_FullUpgradeDataList;
    int m_UpgradeIndex = 0;
    bool m_IsDestinyPower = false;
    /// The next level's price. For a destiny power the fame cost is in destiny points.
    BigNumberValue m_UpgradeGoldCost;
    int m_UpgradeGemCost = 0;
    int m_UpgradeFameCost = 0;
    std::optional<Offer> m_AwaitedOffer;
    int m_CurrentLevel = 0;
    int m_MaxLevel = 0;
};

} // namespace ff
