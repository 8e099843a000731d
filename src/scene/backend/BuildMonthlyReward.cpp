/*
 * Builds one reward screen with three pages, for a player who made the top 100, one who missed it,
 * and the season ahead. The pages share a single parent group, and each stores its own group in
 * the screen. Labels and cards start without values, and the screen keeps references to them.
 * Button presses go back to the screen's own methods.
 */
#include "cards/albums/CollectionChampionScreen.h"
#include "management/leaderboard/MonthlyLeaderboardRewardScreen.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = MonthlyLeaderboardRewardScreen;

/// The champion card, and the glow behind it.
constexpr float kChampionWidth = 440;
// Wider than the card by 360, so 180 units of glow show on either side.
constexpr Vec2 kChampionGlow{800, 800};

/// A figure in a well: an icon, and a caption over the amount at its right.
constexpr Vec2 kFigureSize{410, 160};
// The icon's column ends at 18 + 120 = 138. The texts start at 410 - 16 - 246 = 148, which leaves
// 10 units between them.
constexpr RowColumns kFigure{.inset = 18, .picture = 120};
const Place kFigureCaption = Place::TopRight(16, 16, 246, 48);
const Place kFigureAmount = Place::BottomRight(16, 14, 246, 84);

/// The top 100's page: the champion card, two figures side by side under the title, and a note over the answer.
constexpr Vec2 kTop100Size{840, 1110};
// The figures are 160 high, so the card starts 56 below them. With centres 215 either side of the
// middle, two wells of 410 leave a gap of 20 and span the full 840.
constexpr float kTop100CardTop = 216;
constexpr float kFigureX = 215;
const Place kTop100Note = Place::BottomBand(166, 80);

/// The new season's page: the champion card over a note above the answer.
constexpr Vec2 kNewSeasonSize{840, 1020};
// No figures stand above this card, so it starts 146 higher than on the top 100's page.
constexpr float kNewSeasonCardTop = 70;
const Place kNewSeasonNote = Place::BottomBand(166, 130, 30);

// Needs `m_ScreenGroup` to be set already. The close button calls CloseScreen directly, without
// passing through OnPressCollect.
Panel AddPage(Screen& screen, std::string name, Text title, Vec2 bodySize) {
    const Panel page = AddPrompt(*screen.m_ScreenGroup, std::move(title), bodySize, std::move(name));
    page.close.m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    return page;
}

CardUI& AddChampion(const Panel& page, float top) {
    SceneObject& spot = page.body.AddChild("Champion", Place::Top(0, top, kChampionWidth, CardHeight(kChampionWidth)));
    AddCardGlow(spot, "Glow", Place::Size(kChampionGlow.x, kChampionGlow.y), kCoin);
    return AddCardFace(spot, "Card", Place::Fill());
}

// `x` is the offset of the well's centre from the page's. The amount starts empty, and the caller
// must keep the returned label to fill it.
Label& AddFigure(const Panel& page, std::string name, float x, std::string_view icon, Text caption) {
    SceneObject& well = AddWell(page.body, std::move(name), Place::Top(x, 0, kFigureSize.x, kFigureSize.y)).Object();
    AddIcon(well, "Icon", kFigure.Picture(), icon);
    AddLabel(well, "Caption", kFigureCaption, std::move(caption), kCaption);
    return AddLabel(well, "Amount", kFigureAmount, "", kHeading.Sized(68));
}

// `m_CardReward` must be assigned before the card is made tappable, since that line reads it back.
void AddTop100(Screen& screen) {
    const Panel page = AddPage(screen, "Top100", Tr("You made the top 100!"), kTop100Size);
    screen.m_Top100ScreenGrp = page.group;
    screen.m_CardReward = AddChampion(page, kTop100CardTop);
    MakeTappable(screen.m_CardReward->Object()).m_OnClick.Add(screen, &Screen::OnPressViewCard);
    screen.m_LastMonthRankText = AddFigure(page, "Rank", -kFigureX, "icons/trophy", Tr("Your rank"));
    screen.m_GemRewardText = AddFigure(page, "Gems", kFigureX, "icons/gems_pile", Tr("Gems"));
    AddLabel(page.body, "Note", kTop100Note, Tr("Last season's champion card is yours!"));
    AddAnswer(page.body, "Collect", EAnswer::Only, Tr("Collect")).m_OnClick.Add(screen, &Screen::OnPressCollect);
}

// Continue runs the same handler as Collect on the top 100's page.
void AddNotTop100(Screen& screen) {
    const Panel page = AddPage(screen, "NotTop100", Tr("The season is over"), kPitchSize);
    screen.m_NotTop100ScreenGrp = page.group;
    AddPitch(page.body, "icons/leaderboard", kGo,
             Tr("You missed the top 100 this time. Now everyone starts from zero again!"));
    AddAnswer(page.body, "Continue", EAnswer::Only, Tr("Continue")).m_OnClick.Add(screen, &Screen::OnPressCollect);
}

// This champion has its own field, apart from the card just won, and isn't tappable.
void AddNewSeason(Screen& screen) {
    const Panel page = AddPage(screen, "NewSeason", Tr("A new season begins!"), kNewSeasonSize);
    screen.m_NewSeasonScreenGrp = page.group;
    screen.m_NextCardReward = AddChampion(page, kNewSeasonCardTop);
    AddLabel(page.body, "Note", kNewSeasonNote, Tr("Finish this month in the top 100 to win this champion card."),
             kParagraph);
    AddAnswer(page.body, "Ok", EAnswer::Only, Tr("Let's go!")).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
}

} // namespace

// The group comes first because every page is added under it.
void BuildMonthlyReward(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Prompts, "MonthlyReward");
    screen.m_ScreenGroup = screen.Object().AddChild("Pages", Place::Fill());
    AddTop100(screen);
    AddNotTop100(screen);
    AddNewSeason(screen);
    stage.Link(screen.m_CollectionChampionScreen);
}

} // namespace ff::scene
