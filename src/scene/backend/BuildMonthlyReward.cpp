#include "backend/leaderboard/MonthlyLeaderboardRewardScreen.h"
#include "cards/albums/CollectionChampionScreen.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = MonthlyLeaderboardRewardScreen;

Panel AddPage(Screen& screen, std::string name, Text title, Vec2 bodySize) {
    const Panel page = AddPrompt(*screen.m_ScreenGroup, std::move(title), bodySize, std::move(name));
    page.close.m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    return page;
}

CardUI& AddChampion(const Panel& page, float top) {
    constexpr Vec2 kCard{440, CardHeight(440)};
    SceneObject& spot = page.body.AddChild("Champion", Place::Top(0, top, kCard.x, kCard.y));
    AddCardGlow(spot, "Glow", Place::Size(800, 800), kCoin);
    return AddCardFace(spot, "Card", Place::Fill());
}

Label& AddFigure(const Panel& page, std::string name, float x, std::string_view icon, Text caption) {
    SceneObject& well = AddWell(page.body, std::move(name), Place::Top(x, 0, 410, 160)).Object();
    AddIcon(well, "Icon", Place::Left(18, 0, 120, 120), icon);
    AddLabel(well, "Caption", Place::TopRight(16, 16, 246, 48), std::move(caption), kCaption);
    return AddLabel(well, "Amount", Place::BottomRight(16, 14, 246, 84), "", kHeading.Sized(68));
}

void AddTop100(Screen& screen) {
    const Panel page = AddPage(screen, "Top100", Tr("You made the top 100!"), {840, 1110});
    screen.m_Top100ScreenGrp = page.group;
    screen.m_CardReward = AddChampion(page, 216);
    MakeTappable(screen.m_CardReward->Object()).m_OnClick.Add(screen, &Screen::OnPressViewCard);
    screen.m_LastMonthRankText = AddFigure(page, "Rank", -215, "icons/trophy", Tr("Your rank"));
    screen.m_GemRewardText = AddFigure(page, "Gems", 215, "icons/gems_pile", Tr("Gems"));
    AddLabel(page.body, "Note", Place::BottomBand(166, 80), Tr("Last season's champion card is yours!"));
    AddAnswer(page.body, "Collect", EAnswer::Only, Tr("Collect")).m_OnClick.Add(screen, &Screen::OnPressCollect);
}

void AddNotTop100(Screen& screen) {
    const Panel page = AddPage(screen, "NotTop100", Tr("The season is over"), kPitchSize);
    screen.m_NotTop100ScreenGrp = page.group;
    AddPitch(page.body, "icons/leaderboard", kGo,
             Tr("You missed the top 100 this time. Now everyone starts from zero again!"));
    AddAnswer(page.body, "Continue", EAnswer::Only, Tr("Continue")).m_OnClick.Add(screen, &Screen::OnPressCollect);
}

void AddNewSeason(Screen& screen) {
    const Panel page = AddPage(screen, "NewSeason", Tr("A new season begins!"), {840, 1020});
    screen.m_NewSeasonScreenGrp = page.group;
    screen.m_NextCardReward = AddChampion(page, 70);
    AddLabel(page.body, "Note", Place::BottomBand(166, 130, 30),
             Tr("Finish this month in the top 100 to win this champion card."), kParagraph);
    AddAnswer(page.body, "Ok", EAnswer::Only, Tr("Let's go!")).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
}

} // namespace

void BuildMonthlyReward(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Prompts, "MonthlyReward");
    screen.m_ScreenGroup = screen.Object().AddChild("Pages", Place::Fill());
    AddTop100(screen);
    AddNotTop100(screen);
    AddNewSeason(screen);
    stage.Link(screen.m_CollectionChampionScreen);
}

} // namespace ff::scene
