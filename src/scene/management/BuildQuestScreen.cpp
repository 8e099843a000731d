#include "management/quests/QuestScreen.h"
#include "management/quests/QuestUI.h"
#include "management/quests/TargetTodoUI.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/StockWidgets.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowHeight = 164;
constexpr float kTextLeft = 170;
constexpr float kClaimWidth = 210;
const Place kPicturePlace = Place::Left(16, 0, 132, 132);

void AddQuestRow(SceneObject& pool, int index) {
    constexpr float kTextWidth = 578;
    SceneObject& card = AddRow(pool, "Quest" + std::to_string(index), kRowHeight);
    auto& row = card.Add<QuestUI>();
    row.m_QuestIcon = AddIconWell(card, kPicturePlace);
    row.m_QuestMiniIcon = AddIcon(card, "MiniIcon", Place::TopLeft(102, 8, 58, 58), "icons/coin");
    row.m_TitleText =
        AddLabel(card, "Title", Place::TopLeft(kTextLeft, 10, kTextWidth, 50), "", kBody.Sized(40).Left());
    row.m_DescriptionText =
        AddLabel(card, "Description", Place::TopLeft(kTextLeft, 58, kTextWidth, 40), "", kCaption.Sized(30).Left());
    const Bar bar = AddBar(card, "Progress", Place::BottomLeft(kTextLeft, 16, 476, 44), kGem);
    row.m_ProgressBarFill = bar.fill;
    row.m_CurrentAmountText = bar.label;
    row.m_GoalPercentText =
        AddLabel(card, "Percent", Place::BottomLeft(kTextLeft + 484, 16, 94, 44), "", kCaption.Right());

    const PriceButton claim =
        AddPriceButton(card, "Claim", Place::Right(18, 0, kClaimWidth, 136), Tr("Claim"), "icons/gem");
    claim.button.m_OnClick.Add(row, &QuestUI::OnPressClaim);
    row.m_GemGainText = claim.price.label;
    row.m_BtnCannotClaimImage = claim.muted;
}

void AddTargetButtons(TargetTodoUI& row, SceneObject& buttons) {
    AddIconButton(buttons, "Info", Place::Left(0, 0, 104, 136), "icons/info")
        .button.m_OnClick.Add(row, &TargetTodoUI::OnPressInfo);
    const KitButton claim = AddBlankButton(buttons, "Claim", Place::Right(0, 0, kClaimWidth, 136), kBuy);
    AddLabel(claim.face, "Caption", Place::TopBand(4, 48, 12), Tr("Claim"), kLight.Sized(34));
    AddIcon(claim.face, "Coins", Place::Bottom(0, 0, 72, 72), "icons/coins_small");
    claim.button.m_OnClick.Add(row, &TargetTodoUI::OnPressClaim);
    row.m_BtnCannotClaimImage = claim.muted;
    row.m_ButtonGrp = buttons;
}

TargetTodoUI& AddTargetRow(SceneObject& rows, int index) {
    constexpr float kTextWidth = 470;
    SceneObject& card = AddRow(rows, "Target" + std::to_string(index), kRowHeight);
    auto& row = card.Add<TargetTodoUI>();
    row.m_Index = index;
    row.m_Icon = AddIconWell(card, kPicturePlace);
    TextStyle title = kBody.Sized(33).Left();
    title.isParagraph = true;
    row.m_TitleText = AddLabel(card, "Title", Place::TopLeft(kTextLeft, 10, kTextWidth, 90), "", title);
    const Bar bar = AddBar(card, "Progress", Place::BottomLeft(kTextLeft, 16, kTextWidth, 44), kCoin);
    row.m_ProgressBarFill = bar.fill;
    row.m_CurrentAmountText = bar.label;

    const Place right = Place::Right(18, 0, kClaimWidth + 114, 136);
    AddTargetButtons(row, card.AddChild("Buttons", right));
    SceneObject& paid = AddBox(card, "Paid", right, kBuy.Mixed(kWhite, 0.82f)).Object();
    row.m_MoneyText = AddAmount(paid, "Coins", Place::Size(280, 64), "icons/coin", kHeading.In(kGain)).label;
    row.m_MoneyText->m_Align = EAlign::Center;
    row.m_CompletedGrp = paid;
    row.m_ClaimedIcon = AddTick(card, Place::BottomLeft(100, 8, 60, 60));
    card.SetActive(false);
    return row;
}

} // namespace

void BuildQuestScreen(Stage& stage) {
    auto& screen = stage.AddScreen<QuestScreen>(ELayer::Sheets, "Quests");
    const ListScreen list = AddListScreen(screen, Tr("Quests"));
    const HudButton& button = Stage::Get<Hud>().m_Quests;
    button.Opens(screen);
    screen.m_NotificationGrp = button.badge;
    screen.m_NotificationText = button.badgeText;

    screen.m_QuestHeading = AddListHeading(list.rows, "QuestHeading", "icons/gem", Tr("Earn gems"), kTouch);
    const KitButton achievements =
        AddBlankButton(*screen.m_QuestHeading, "Achievements", Place::Right(0, 0, 400, 104), kGo);
    AddAmount(achievements.face, "Label", Place::Fill(18, 10, 18, 10), "icons/trophy", kLight.Sized(38))
        .label.SetText(Tr("Achievements"));
    achievements.button.m_OnClick.Add(screen, &QuestScreen::OnPressShowAchievement);

    for (int index = 0; index < screen.m_MaxQuestShownAmount; ++index)
        AddQuestRow(list.pool, index);
    screen.m_NoQuestGrp = AddWell(list.rows, "NoQuest", Place::Size(kRowWidth, kRowHeight)).Object();
    AddLabel(*screen.m_NoQuestGrp, "Label", Place::Fill(kGap), Tr("Every quest is done!"), kParagraph.In(kSoftInk));

    screen.m_ToDoHeading = AddListHeading(list.rows, "TargetHeading", "icons/coin", Tr("Earn coins"));
    for (int index = 0; index < QuestScreen::kMaxToDoTargets; ++index)
        screen.m_TargetTodoUIList.push_back(AddTargetRow(list.rows, index));
}

} // namespace ff::scene
