// The spirit's three pages about destiny cards.
#include "services/shop/ShopScreen.h"
#include <fmt/format.h>

#include "cards/packs/OpenPackScreen.h"
#include "cards/packs/TutorialDestinyCard.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"

namespace ff::scene {

using namespace theme;

namespace {

struct Page {
    const char* picture;
    const char* text;
};
constexpr std::array kPages{
    Page{"portraits/spirit", Term("You found a destiny card! Only a shop that was reborn can find them.")},
    Page{"icons/fame", Term("A destiny card is worth far more fame than an ordinary one.")},
    Page{"icons/albums", Term("Destiny cards have an album of their own. Can you fill it?")},
};

} // namespace

void BuildDestinyCardTutorial(Stage& stage) {
    auto& tutorial = stage.AddScreen<TutorialDestinyCard>(ELayer::Prompts, "DestinyCardTutorial");
    for (const Page& page : kPages) {
        const Panel prompt = AddPrompt(tutorial.Object(), Tr("Destiny Card"), {820, 860},
                                       fmt::format("Page{}", tutorial.m_ScreenList.Count()));
        prompt.close.Object().SetActive(false);
        Image& night = AddPanel(prompt.body, "Picture", Place::TopBand(0, 440), kHeader);
        night.m_BottomColor = kInk;
        AddCardGlow(night.Object(), "Glow", Place::Size(430, 430), kDestiny);
        AddIcon(night.Object(), "Subject", Place::Bottom(0, kOutline, 400, 400), page.picture);
        AddLabel(prompt.body, "Text", Place::Fill(20, 460, 20, 160), Tr(page.text), kParagraph.Sized(44));
        AddAnswer(prompt.body, "Next", EAnswer::Only, Tr("Next"))
            .m_OnClick.Add(tutorial, &TutorialDestinyCard::OnGoNext);
        prompt.group.SetActive(false);
        tutorial.m_ScreenList.push_back(prompt.group);
    }
    stage.Link(tutorial.m_OpenPackScreen);
    stage.AfterBuild([&tutorial] { tutorial.m_ShopScreen = Stage::Get<ShopScreen>(); });
}

} // namespace ff::scene
