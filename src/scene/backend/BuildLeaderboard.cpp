/*
 * Builds the monthly ranking: a list of shop rows under a strip of buttons, the player's own row
 * at the foot, and two popups for the rewards and the ways to earn points. BuildLeaderboard fills
 * the areas that AddListScreen returns, and stores in the screen's fields the parts the screen
 * works with later. Shop names, points and the time left are empty here, while the gem table is
 * filled at once from Prices. The Hud must have been built before, since its way into this screen
 * is wired here.
 */
#include <fmt/format.h>

#include "cards/albums/CollectionChampionScreen.h"
#include "management/leaderboard/LeaderboardScreen.h"
#include "management/leaderboard/LeaderboardUI.h"
#include "platform/animation/Animator.h"
#include "platform/backend/Prices.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowHeight = 124;
// Best place first. The number of entries also decides how many places get a medal, in the rows
// and in the gem table.
constexpr std::array kMedals{"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};

/// A shop's row, all a little above its middle: a medal or the rank in a pill, the name, and the points at the right.
const Place kRowMedal = Place::Left(22, 2, 112, 112);
// Has the same middle as the medal, 22 + 56 = 28 + 50 = 78 from the left, as one takes the other's
// place.
const Place kRowRank = Place::Left(28, 2, 100, 76);
// Clears its neighbours: the medal ends at 22 + 112 = 134, and the points begin 30 + 284 = 314
// from the right.
const Place kRowName = Place::Fill(156, 10, 330, 14);
const Place kRowPoints = Place::Right(30, 2, 284, 70);

/// The cover while the list waits: a spinner over the advice. It reaches past the list's sides to the sheet's.
const Place kCover = Place::Fill(-18, 0, -18, 0);
const Place kSpinner = Place::Center(0, 90, 150, 150);
const Place kAdvice = Place::Center(0, -90, 760, 150);

/// Under a short list: a trophy over a line.
const Place kEncouragement = Place::Bottom(0, 90, 800, 430);
const Place kTrophy = Place::Top(0, 0, 280, 280);
const Place kEncouragementText = Place::BottomBand(0, 130);

/// The strip above the list: the time left in a well, and two buttons at the right.
constexpr float kStripHeight = 120;
constexpr Vec2 kStripButton{270, kStripHeight};
const Place kSeason = Place::Left(0, 0, 420, kStripHeight);
constexpr RowColumns kSeasonWell{.inset = 16, .picture = 88};
const Place kSeasonCaption = Place::TopRight(16, 10, 292, 44);
const Place kSeasonTime = Place::BottomRight(16, 10, 292, 58);

/// A line of the gem table, a little above its middle: a medal or the places, and the gems at the right.
constexpr float kGemLineHeight = 104;
const Place kGemLineMedal = Place::Left(60, 3, 90, 90);
const Place kGemLinePlaces = Place::Left(20, 3, 170, 70);
const Place kGemLineGems = Place::Right(14, 3, 230, 66);
constexpr float kLineSpacing = 14;

/// The rewards: the rule over the champion card beside the gem table, and the album's button at the foot.
constexpr Vec2 kRewardsSize{920, 910};
const Place kRule = Place::TopBand(0, 140, 20);
constexpr float kUnderRule = 160;
constexpr float kRewardCardWidth = 412;
const Place kRewardCard = Place::TopLeft(6, kUnderRule, kRewardCardWidth, CardHeight(kRewardCardWidth));
// High enough for five lines: 5 * 104 + 4 * 14 = 576. A sixth would not fit.
const Place kGemTable = Place::TopRight(0, kUnderRule, 470, 580);
const Place kAlbumButton = Place::Bottom(0, 4, 520, 130);

/// The ways to earn points, a card each with an icon and a line, and a note at the foot.
constexpr Vec2 kPointsSize{860, 810};
// Five cards with their gaps take 5 * 130 + 4 * 14 = 706, and the note 84, of the 810. Another
// source needs a taller popup.
constexpr float kSourceHeight = 130;
const Place kSourceIcon = Place::Left(22, 3, 100, 100);
const Place kSourceText = Place::Fill(146, 10, 20, 16);
const Place kPointsNote = Place::BottomBand(4, 80);

/// With its number on it: the metals alone are hard to tell apart.
SceneObject& AddMedal(SceneObject& parent, const Place& where, int place) {
    // Places count from 1. With a place outside the medals, at() throws.
    SceneObject& medal = AddIcon(parent, fmt::format("Medal{}", place), where, kMedals.at(place - 1)).Object();
    const float size = medal.Size().y;
    // Sized by the medal, so one function serves rows and table: on a medal 112 high the figure's
    // size is about 47, and it sits about 16 below the middle.
    AddLabel(medal, "Place", Place::Center(0, -0.14f * size, size, size / 2), Text::Number(place),
             kLight.Sized(0.42f * size));
    return medal;
}

// Builds every look a row can have, one on top of the other: two backgrounds, three medals and two
// pills. LeaderboardUI holds them all, to show those that suit the shop.
LeaderboardUI& AddShopRow(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name), Place::Size(kRowWidth, kRowHeight));
    auto& row = object.Add<LeaderboardUI>();
    row.m_NormalBG = AddCard(object, "Plain", Place::Fill());
    Image& own = AddPanel(object, "Own", Place::Fill(), kCoin.Lighter(0.7f));
    own.m_BottomColor = kCoin.Lighter(0.4f);
    row.m_PlayerBG = own.Object();

    for (int place = 1; place <= std::ssize(kMedals); ++place)
        row.m_RankingImageList.push_back(AddMedal(object, kRowMedal, place));
    // Follows the medals, so the list holds them at 0 to 2, this pill at 3 and the next at 4.
    row.m_RankingImageList.push_back(AddPanel(object, "TopTen", kRowRank, kDestiny.Lighter(0.5f), kRound).Object());
    row.m_RankingImageList.push_back(AddBox(object, "TopHundred", kRowRank, kWellEdge, kRound).Object());
    row.m_RankText = AddLabel(object, "Rank", kRowRank, "", kHeading.Sized(40));

    row.m_ShopNameText = AddLabel(object, "Name", kRowName, "", kHeading.Sized(42).Left());
    row.m_PointText = AddLabel(object, "Points", kRowPoints, "", kBody.Right().In(kHeader));
    return row;
}

/// Covers the list. When no answer comes, it says what may be wrong.
class Waiting final : public Component {
public:
    // Must be set before the cover is activated, as OnActivated uses it unchecked.
    Handle<SceneObject> m_Advice;

private:
    static constexpr float kPatienceSeconds = 4;

    // Runs at each activation, so every wait hides the advice again and starts a new count of 4
    // seconds.
    void OnActivated() override {
        m_Advice->SetActive(false);
        After(kPatienceSeconds, [this] { m_Advice->SetActive(true); });
    }
};

SceneObject& AddWaiting(SceneObject& listArea) {
    SceneObject& cover = AddBox(listArea, "Waiting", kCover, kSheet, 0).Object();
    Image& spinner = AddIcon(cover, "Spinner", kSpinner, "icons/refresh");
    spinner.m_Color = kGo;
    AddSpin(spinner.Object(), -200);
    cover.Add<Waiting>().m_Advice =
        AddLabel(cover, "Advice", kAdvice, Tr("Check your connection and try again."), kParagraph.In(kSoftInk))
            .Object();
    return cover;
}

/// Fills the space under a list of only a few shops.
void AddEncouragement(const ListArea& list) {
    constexpr int kMostRows = 4;
    // The viewport's parent, so the note lies beside the scrolled rows and does not move with
    // them.
    SceneObject& area = *list.viewport.Parent();
    SceneObject& note = area.AddChild("Encouragement", kEncouragement);
    AddShowpiece(note, kTrophy, "icons/trophy", kCoin);
    AddLabel(note, "Text", kEncouragementText, Tr("Finish in the top 100 to win this month's rewards!"),
             kParagraph.In(kSoftInk));
    // The check has an object of its own: on the note it would stop as soon as it hid the note. It
    // shows the note for 1 to 4 rows; an empty list has its own text.
    area.AddChild("RowCounter").Add<Animator>([&note, &rows = list.rows](const Animator&, float, float) {
        note.SetActive(!rows.Children().empty() && rows.Children().Count() <= kMostRows);
    });
}

void AddTopStrip(LeaderboardScreen& screen, SceneObject& strip) {
    SceneObject& well = AddWell(strip, "Season", kSeason).Object();
    AddIcon(well, "Icon", kSeasonWell.Picture(), "icons/hourglass");
    AddLabel(well, "Caption", kSeasonCaption, Tr("Season ends in"), kCaption.Left());
    screen.m_TimeLeftText = AddLabel(well, "Time", kSeasonTime, "", kHeading.Left());
    AddButton(strip, "Points", Place::Right(kStripButton.x + kGap, 0, kStripButton.x, kStripButton.y), Tr("Points"),
              kGo)
        .button.m_OnClick.Add(screen, &LeaderboardScreen::OnPressInfoPointButton);
    AddButton(strip, "Rewards", Place::Right(0, 0, kStripButton.x, kStripButton.y), Tr("Rewards"), kStorePoint)
        .button.m_OnClick.Add(screen, &LeaderboardScreen::OnPressInfoButton);
}

void AddGemTable(SceneObject& table) {
    int first = 1;
    for (const auto& [last, gems] : Prices::Get().monthly) {
        SceneObject& row = AddCard(table, fmt::format("Place{}", first), Place::Size(table.Size().x, kGemLineHeight));
        // A medal needs a line for a single place among the first three; other lines show their
        // places as text.
        if (first == last && last <= std::ssize(kMedals))
            AddMedal(row, kGemLineMedal, last);
        else
            AddLabel(row, "Places", kGemLinePlaces, fmt::format("{}-{}", first, last), kHeading.Sized(42));
        AddAmount(row, "Gems", kGemLineGems, "icons/gem", kHeading).label.SetText(Text::Number(gems));
        first = last + 1;
    }
}

void AddRewardsPopup(LeaderboardScreen& screen, SceneObject& layer) {
    const Panel popup = AddPrompt(layer, Tr("Season rewards"), kRewardsSize, "SeasonRewards");
    screen.m_InfoScreen = popup.group;
    popup.close.m_OnClick.Add(screen, &LeaderboardScreen::OnPressCloseInfoScreen);
    // The 100 is part of the text, while the table beside the card follows Prices, so a change
    // there must be matched here.
    AddLabel(popup.body, "Rule", kRule, Tr("Each month, the top 100 shops win gems and a champion card."), kParagraph);
    screen.m_CardReward = AddCardFace(popup.body, "Card", kRewardCard);
    AddGemTable(AddColumnLayout(popup.body, "Table", kGemTable, kLineSpacing));

    Button& album = AddButton(popup.body, "Album", kAlbumButton, Tr("Champion Album"), kGo).button;
    album.m_OnClick.Add(screen, &LeaderboardScreen::OnPressChampionAlbum);
}

void AddPointsPopup(LeaderboardScreen& screen, SceneObject& layer) {
    // Held as untranslated terms, so that the array can be constexpr; Tr is applied as each row is
    // built.
    constexpr std::pair<const char*, const char*> kSources[] = {
        {"icons/packs", Term("Open packs and find new cards")},
        {"icons/quests", Term("Complete quests")},
        {"icons/upgrades", Term("Buy upgrades")},
        {"shelves/shelf", Term("Unlock shelves, tables and rooms")},
        {"icons/call_customer", Term("Serve customers")},
    };
    const Panel popup = AddPrompt(layer, Tr("How to earn points"), kPointsSize, "PointSources");
    screen.m_InfoPointScreen = popup.group;
    popup.close.m_OnClick.Add(screen, &LeaderboardScreen::OnPressCloseInfoPointScreen);
    SceneObject& rows = AddColumnLayout(popup.body, "Sources", Place::Fill(), kLineSpacing);
    for (const auto& [icon, source] : kSources) {
        // The count is read before the card is added, so the names run from Source0 to Source4.
        SceneObject& row =
            AddCard(rows, fmt::format("Source{}", rows.Children().Count()), Place::Size(kPointsSize.x, kSourceHeight));
        AddIcon(row, "Icon", kSourceIcon, icon);
        AddLabel(row, "Text", kSourceText, Tr(source), kBody.Left());
    }
    AddLabel(popup.body, "Note", kPointsNote, Tr("Points start from zero every month."), kCaption);
}

} // namespace

void BuildLeaderboard(Stage& stage) {
    auto& screen = stage.AddScreen<LeaderboardScreen>(ELayer::Sheets, "Leaderboard");
    // The foot is exactly one row high, for the player's own shop.
    const ListScreen list = AddListScreen(screen, Tr("Monthly ranking"),
                                          {.topHeight = kStripHeight,
                                           .bottomHeight = kRowHeight,
                                           .emptyText = Tr("No shop has scored yet this month. Be the first!"),
                                           .emptyPicture = "icons/trophy"});
    Stage::Get<Hud>().m_Leaderboard.Opens(screen);
    stage.Link(screen.m_CollectionChampionScreen);

    AddTopStrip(screen, list.top);
    // The rows are made once, as many as the screen will show at most, and wait in the pool.
    for (int place = 1; place <= screen.m_MaxUIShownAmount; ++place)
        AddShopRow(list.pool, fmt::format("Shop{}", place));
    screen.m_PlayerLeaderboardUI = AddShopRow(list.bottom, "OwnShop");
    AddEncouragement(list);
    // Added after the encouragement, so that the cover lies over it too.
    screen.m_LoadingScreen = AddWaiting(*list.viewport.Parent());
    AddRewardsPopup(screen, stage.Layer(ELayer::Prompts));
    AddPointsPopup(screen, stage.Layer(ELayer::Prompts));
}

} // namespace ff::scene
