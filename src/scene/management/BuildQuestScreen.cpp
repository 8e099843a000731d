/*
 * Builds the quest sheet with its two kinds of rows: quests that pay gems and targets that pay
 * coins. Quest rows go into the list's pool, while target rows are laid out straight in the list,
 * numbered and hidden at first. Each row's component gets the labels, bars and groups it will
 * update, and the row's buttons call that component, not the screen. The HUD's quest button opens
 * the sheet and lends the screen its badge, so the HUD must be on the stage first.
 */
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
/// The buttons at a row's right are as tall as its picture's well.
constexpr float kButtonHeight = 136;
constexpr float kButtonsInset = 18;
const Place kPicturePlace = Place::Left(16, 0, 132, 132);

/// A quest: its picture with a small one at its corner, a title over what to do, the progress with its share beside
/// it, and the claim for gems.
constexpr float kQuestTextWidth = 578;
// Spans 102 to 160, across the picture's right edge at 16 + 132 = 148 but short of the text at
// 170.
const Place kQuestMiniIcon = Place::TopLeft(102, 8, 58, 58);
const Place kQuestTitle = Place::TopLeft(kTextLeft, 10, kQuestTextWidth, 50);
const Place kQuestDescription = Place::TopLeft(kTextLeft, 58, kQuestTextWidth, 40);
// Bar and share together fill the text's width: the bar ends at 170 + 476 = 646, and the share
// runs from 654 to 748, the same right edge as the title's 170 + 578.
const Place kQuestProgress = Place::BottomLeft(kTextLeft, 16, 476, 44);
const Place kQuestPercent = Place::BottomLeft(kTextLeft + 484, 16, 94, 44);
const Place kQuestClaim = Place::Right(kButtonsInset, 0, kClaimWidth, kButtonHeight);

/// A target: a title over its progress, an info button beside the claim for coins, and once it is met the coins paid
/// and a tick on the picture's corner.
constexpr float kTargetTextWidth = 470;
const Place kTargetTitle = Place::TopLeft(kTextLeft, 10, kTargetTextWidth, 90);
const Place kTargetProgress = Place::BottomLeft(kTextLeft, 16, kTargetTextWidth, 44);
// Holds the info button, a gap and the claim: 104 + 10 + 210 = 324. The claim sits at the right
// end, so it lines up with the claims of the quest rows.
const Place kTargetButtons = Place::Right(kButtonsInset, 0, kClaimWidth + 114, kButtonHeight);
const Place kTargetInfo = Place::Left(0, 0, 104, kButtonHeight);
const Place kTargetClaim = Place::Right(0, 0, kClaimWidth, kButtonHeight);
const Place kClaimCaption = Place::TopBand(4, 48, 12);
const Place kClaimCoins = Place::Bottom(0, 0, 72, 72);
const Place kPaidCoins = Place::Size(280, 64);
const Place kClaimedTick = Place::BottomLeft(100, 8, 60, 60);

/// The heading of the quests has the way to the achievements at its right.
const Place kAchievements = Place::Right(0, 0, 400, 104);
const Place kAchievementsCaption = Place::Fill(18, 10, 18, 10);

// Leaves the texts empty. The index only goes into the object's name and isn't stored in QuestUI,
// so the row isn't tied to one quest here.
void AddQuestRow(SceneObject& pool, int index) {
    SceneObject& card = AddRow(pool, "Quest" + std::to_string(index), kRowHeight);
    auto& row = card.Add<QuestUI>();
    row.m_QuestIcon = AddIconWell(card, kPicturePlace);
    row.m_QuestMiniIcon = AddIcon(card, "MiniIcon", kQuestMiniIcon, "icons/coin");
    row.m_TitleText = AddLabel(card, "Title", kQuestTitle, "", kBody.Sized(40).Left());
    row.m_DescriptionText = AddLabel(card, "Description", kQuestDescription, "", kCaption.Sized(30).Left());
    const Bar bar = AddBar(card, "Progress", kQuestProgress, kGem);
    row.m_ProgressBarFill = bar.fill;
    row.m_CurrentAmountText = bar.label;
    row.m_GoalPercentText = AddLabel(card, "Percent", kQuestPercent, "", kCaption.Right());

    const PriceButton claim = AddPriceButton(card, "Claim", kQuestClaim, Tr("Claim"), "icons/gem");
    claim.button.m_OnClick.Add(row, &QuestUI::OnPressClaim);
    row.m_GemGainText = claim.price.label;
    row.m_BtnCannotClaimImage = claim.muted;
}

void AddTargetButtons(TargetTodoUI& row, SceneObject& buttons) {
    AddIconButton(buttons, "Info", kTargetInfo, "icons/info").button.m_OnClick.Add(row, &TargetTodoUI::OnPressInfo);
    const KitButton claim = AddBlankButton(buttons, "Claim", kTargetClaim, kBuy);
    AddLabel(claim.face, "Caption", kClaimCaption, Tr("Claim"), kLight.Sized(34));
    AddIcon(claim.face, "Coins", kClaimCoins, "icons/coins_small");
    claim.button.m_OnClick.Add(row, &TargetTodoUI::OnPressClaim);
    row.m_BtnCannotClaimImage = claim.muted;
    row.m_ButtonGrp = buttons;
}

TargetTodoUI& AddTargetRow(SceneObject& rows, int index) {
    SceneObject& card = AddRow(rows, "Target" + std::to_string(index), kRowHeight);
    auto& row = card.Add<TargetTodoUI>();
    row.m_Index = index;
    row.m_Icon = AddIconWell(card, kPicturePlace);
    TextStyle title = kBody.Sized(33).Left();
    // A paragraph can take more than one line, which is why the place is 90 tall where a quest's
    // title has 50. It ends at 100, and the bar starts at 164 - 16 - 44 = 104.
    title.isParagraph = true;
    row.m_TitleText = AddLabel(card, "Title", kTargetTitle, "", title);
    const Bar bar = AddBar(card, "Progress", kTargetProgress, kCoin);
    row.m_ProgressBarFill = bar.fill;
    row.m_CurrentAmountText = bar.label;

    AddTargetButtons(row, card.AddChild("Buttons", kTargetButtons));
    // Covers the same place as the buttons, so only one of m_CompletedGrp and m_ButtonGrp should
    // be active at a time.
    SceneObject& paid = AddBox(card, "Paid", kTargetButtons, kBuy.Mixed(kWhite, 0.82f)).Object();
    row.m_MoneyText = AddAmount(paid, "Coins", kPaidCoins, "icons/coin", kHeading.In(kGain)).label;
    row.m_MoneyText->m_Align = EAlign::Center;
    row.m_CompletedGrp = paid;
    row.m_ClaimedIcon = AddTick(card, kClaimedTick);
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

    // From here on the children of list.rows are added in reading order: this heading, the note
    // for no quests, the second heading and the targets. Moving a call changes that order.
    screen.m_QuestHeading = AddListHeading(list.rows, "QuestHeading", "icons/gem", Tr("Earn gems"), kTouch);
    const KitButton achievements = AddBlankButton(*screen.m_QuestHeading, "Achievements", kAchievements, kGo);
    AddAmount(achievements.face, "Label", kAchievementsCaption, "icons/trophy", kLight.Sized(38))
        .label.SetText(Tr("Achievements"));
    achievements.button.m_OnClick.Add(screen, &QuestScreen::OnPressShowAchievement);

    // The limit is read once, here, so raising m_MaxQuestShownAmount after the build adds no rows.
    for (int index = 0; index < screen.m_MaxQuestShownAmount; ++index)
        AddQuestRow(list.pool, index);
    screen.m_NoQuestGrp = AddWell(list.rows, "NoQuest", Place::Size(kRowWidth, kRowHeight)).Object();
    AddLabel(*screen.m_NoQuestGrp, "Label", Place::Fill(kGap), Tr("Every quest is done!"), kParagraph.In(kSoftInk));

    screen.m_ToDoHeading = AddListHeading(list.rows, "TargetHeading", "icons/coin", Tr("Earn coins"));
    // Rows are pushed in index order, so a row's m_Index matches its place in m_TargetTodoUIList
    // as long as the list starts out empty.
    for (int index = 0; index < QuestScreen::kMaxToDoTargets; ++index)
        screen.m_TargetTodoUIList.push_back(AddTargetRow(list.rows, index));
}

} // namespace ff::scene
