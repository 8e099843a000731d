/*
 * Builds the prompt that lists the achievements, with a pill for the count done above the rows.
 * BuildAchievements makes the screen and its list, then calls AddAchievement once for each id and
 * stores the returned widgets in the screen's m_Rows. A row's place in that list is also its index
 * into the icons and its EAchievementID, so the ids, the enum and kIcons must keep the same order.
 */
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementsScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowHeight = 160;
constexpr float kRowInset = 12;
constexpr float kIconSide = 124;
// The text starts after the gap before the icon, the icon itself and one more gap.
constexpr float kTextLeft = kIconSide + 2 * kGap;

/// A row: the icon in a well with a tick at its corner once done, and the title over the progress.
constexpr float kIconInset = 10;
// The four values are insets from the top and bottom of a row 160 high: the title runs from 14 to
// 160 - 80 = 80, the progress from 88 to 136. A new row height moves the lower edges of both.
constexpr float kTitleTop = 14;
constexpr float kTitleBottom = 80;
constexpr float kProgressTop = 88;
constexpr float kProgressBottom = 24;
const Place kDoneTick = Place::BottomRight(-12, -8, 56, 56);
/// The prompt, with the count done in a pill above the list.
constexpr Vec2 kPromptSize{920, 1320};
constexpr float kSummaryHeight = 84;
// Uses the height that the list also reserves for its top area, so the pill fits it exactly.
const Place kSummary = Place::Center(0, 0, 280, kSummaryHeight);

/// In the order of `EAchievementID`.
constexpr std::array<std::string_view, kAchievementCount> kIcons{"icons/card",
                                                                 "icons/medal_bronze",
                                                                 "icons/medal_silver",
                                                                 "icons/medal_gold",
                                                                 "icons/crown",
                                                                 "shelves/shelf",
                                                                 "shelves/vending_machine",
                                                                 "shelves/play_table",
                                                                 "items/basic_box",
                                                                 "items/rare_pack",
                                                                 "items/rare_box",
                                                                 "items/epic_pack",
                                                                 "items/epic_box",
                                                                 "items/legendary_pack",
                                                                 "items/legendary_box",
                                                                 "packs/basic_foil",
                                                                 "packs/rare_foil",
                                                                 "packs/epic_foil",
                                                                 "packs/legendary_foil",
                                                                 "artifacts/1",
                                                                 "icons/magic_circle",
                                                                 "icons/destiny",
                                                                 "icons/trophy"};

// Builds one row and returns the parts that change later: the bar's fill, its label and the tick.
// `name` only names the object; `index` chooses the icon and the title.
AchievementsScreen::Row AddAchievement(SceneObject& rows, const std::string& name, int index) {
    SceneObject& row = rows.AddChild(name, Place::TopBand(0, kRowHeight));
    SceneObject& card = AddCard(row, "Card", Place::Fill(kRowInset, 0, kRowInset, 0));
    SceneObject& well = AddWell(card, "Well", Place::Left(kGap, 0, kIconSide, kIconSide)).Object();
    // An index past the end throws instead of reading outside the table. An icon left out of
    // kIcons would still compile, as the last entry would then be an empty name.
    AddIcon(well, "Icon", Place::Fill(kIconInset), kIcons.at(index));
    AddLabel(card, "Title", Place::Fill(kTextLeft, kTitleTop, kGap, kTitleBottom),
             AchievementsScreen::GetTitle(static_cast<EAchievementID>(index)), kBody.Left());
    const Bar bar = AddBar(card, "Progress", Place::Fill(kTextLeft, kProgressTop, kMargin, kProgressBottom), kBuy);
    // Hangs on the well and not on the icon, so it is placed from the well's corner and not from
    // the inset picture.
    SceneObject& mark = AddTick(well, kDoneTick, "Completed");
    return {bar.fill, bar.label, mark};
}

} // namespace

void BuildAchievements(Stage& stage) {
    auto& screen = stage.AddScreen<AchievementsScreen>(ELayer::Prompts, "Achievements");
    // The prompt is made first, and the list is laid out inside it.
    const ListArea list =
        AddList(screen, AddPrompt(screen, Tr("Achievements"), kPromptSize), {.topHeight = kSummaryHeight});
    screen.m_SummaryText = AddPill(list.top, "Completed", kSummary, "icons/trophy").label;
    // The count is read before the row is pushed, so the first id gets 0, the second 1 and so on.
    for (const std::string& id : AchievementManager::GetAllIds())
        screen.m_Rows.push_back(AddAchievement(list.rows, id, screen.m_Rows.Count()));
}

} // namespace ff::scene
