#include "scene/management/UpgradeRow.h"

#include "management/upgrades/UpgradeUI.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

void AddPicture(UpgradeUI& row, SceneObject& card) {
    row.m_UpgradeIcon = AddIconWell(card, Place::TopLeft(20, 20, 164, 164));
    row.m_UpgradeMiniIcon = AddIcon(card, "MiniIcon", Place::TopLeft(130, 10, 68, 68), "icons/coin");
    SceneObject& tag = AddPanel(card, "Level", Place::BottomLeft(24, 18, 156, 54), kHeader, kRound).Object();
    row.m_LevelText = AddLabel(tag, "Label", Place::Fill(12, 0, 12, 0), "", kLight.Sized(32));
}

void AddTexts(UpgradeUI& row, SceneObject& card) {
    constexpr float kLeft = 208;
    constexpr float kWidth = 480;
    row.m_TitleText = AddLabel(card, "Title", Place::TopLeft(kLeft, 14, kWidth, 54), "", kHeading.Sized(42).Left());
    TextStyle description = kCaption.Sized(30).Left();
    description.isParagraph = true;
    row.m_DescriptionText = AddLabel(card, "Description", Place::TopLeft(kLeft, 66, kWidth, 80), "", description);
    const Change stat = AddChange(card, Place::BottomLeft(kLeft, 20, 400, 58));
    row.m_StatBeforeText = stat.before;
    row.m_StatAfterText = stat.after;
}

/// Covers the button, which has nothing more to sell.
SceneObject& AddMaxLevelMark(SceneObject& card, const Place& place) {
    SceneObject& mark = AddPanel(card, "Complete", place, kCoin.Lighter(0.6f)).Object();
    AddIcon(mark, "Crown", Place::Top(0, 20, 100, 100), "icons/crown");
    AddLabel(mark, "Label", Place::BottomBand(16, 54, 16), Tr("MAX"), kHeading);
    return mark;
}

void AddBuyButton(UpgradeUI& row, SceneObject& card) {
    const Place place = Place::Right(20, 0, 276, 192);
    const KitButton buy = AddBlankButton(card, "Buy", place, kBuy);
    const auto addCaption = [&](std::string name, Text text) -> SceneObject& {
        return AddLabel(buy.face, std::move(name), Place::TopBand(6, 48, 12), std::move(text), kLight.Sized(34))
            .Object();
    };
    row.m_UpgradeText = addCaption("Upgrade", Tr("Upgrade"));
    row.m_UnlockText = addCaption("Unlock", Tr("Unlock"));

    SceneObject& prices = AddBox(buy.face, "Prices", Place::Fill(10, 56, 10, 8), kInk.WithAlpha(0.2f), 18).Object();
    prices.Add<VerticalLayout>().m_Alignment = 0.5f;
    const auto addPrice = [&](std::string name, std::string_view icon, Handle<SceneObject>& group,
                              Handle<Label>& label) {
        const Amount price = AddAmount(prices, std::move(name), Place::Size(216, 50), icon, kLight.Sized(38));
        price.label.m_Align = EAlign::Center;
        group = price.object;
        label = price.label;
    };
    addPrice("Coins", "icons/coin", row.m_GoldCostGrp, row.m_GoldCostText);
    addPrice("Gems", "icons/gem", row.m_GemCostGrp, row.m_GemCostText);
    addPrice("Fame", "icons/fame", row.m_FameCostGrp, row.m_FameCostText);
    addPrice("Destiny", "icons/destiny", row.m_DPCostGrp, row.m_DPCostText);

    row.m_MaxLevelGrp = AddMaxLevelMark(card, place);
    row.m_BtnGrp = buy.object;
    row.m_BtnCannotUpradeImage = buy.muted;
    row.m_ArrowIndicator = AddPointer(buy.object, -16);
    row.m_Hold = AddHold(buy);
    row.m_Hold->m_OnFire.Add(row, &UpgradeUI::OnPressUpgrade);
}

} // namespace

void AddUpgradeRows(SceneObject& pool, int count) {
    for (int index = 0; index < count; ++index) {
        SceneObject& card = AddRow(pool, "Row" + std::to_string(index), 232);
        auto& row = card.Add<UpgradeUI>();
        row.m_DPBGGrp = AddBox(card, "DestinyGround", Place::Fill(4), kDestiny.WithAlpha(0.2f), kCorner - 4).Object();
        AddPicture(row, card);
        AddTexts(row, card);
        AddBuyButton(row, card);
    }
}

} // namespace ff::scene
