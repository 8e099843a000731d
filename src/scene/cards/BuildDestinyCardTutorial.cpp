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

// The text is kept as a term, a plain pointer that lets the table be constexpr, and goes through
// Tr only when the page is built.
struct Page {
    const char* picture;
    const char* text;
};
constexpr std::array kPages{
    Page{"portraits/spirit", Term("You found a destiny card! Only a shop that was reborn can find them.")},
    Page{"icons/fame", Term("A destiny card is worth far more fame than an ordinary one.")},
    Page{"icons/albums", Term("Destiny cards have an album of their own. Can you fill it?")},
};

/// A page: the subject standing in a night picture with a glow behind it, and the text under the picture.
constexpr Vec2 kPageSize{820, 860};
constexpr float kPictureHeight = 440;
constexpr float kGlow = 430;
const Place kSubject = Place::Bottom(0, kOutline, 400, 400);
// The text starts at 460, which is the picture's height of 440 and a gap of 20.
const Place kText = Place::Fill(20, 460, 20, 160);

} // namespace

void BuildDestinyCardTutorial(Stage& stage) {
    auto& tutorial = stage.AddScreen<TutorialDestinyCard>(ELayer::Prompts, "DestinyCardTutorial");
    for (const Page& page : kPages) {
        // The count is read before this page is pushed, so the prompts are named Page0, Page1 and
        // Page2.
        const Panel prompt = AddPrompt(tutorial.Object(), Tr("Destiny Card"), kPageSize,
                                       fmt::format("Page{}", tutorial.m_ScreenList.Count()));
        // With the close button hidden, Next is the page's one answer, so every page leads through
        // OnGoNext.
        prompt.close.Object().SetActive(false);
        Image& night = AddPanel(prompt.body, "Picture", Place::TopBand(0, kPictureHeight), kHeader);
        night.m_BottomColor = kInk;
        AddCardGlow(night.Object(), "Glow", Place::Size(kGlow, kGlow), kDestiny);
        AddIcon(night.Object(), "Subject", kSubject, page.picture);
        AddLabel(prompt.body, "Text", kText, Tr(page.text), kParagraph.Sized(44));
        AddAnswer(prompt.body, "Next", EAnswer::Only, Tr("Next"))
            .m_OnClick.Add(tutorial, &TutorialDestinyCard::OnGoNext);
        // Each page is left hidden, and the list keeps the order of kPages.
        prompt.group.SetActive(false);
        tutorial.m_ScreenList.push_back(prompt.group);
    }
    stage.Link(tutorial.m_OpenPackScreen);
    // The shop screen is looked up after the build, so this builder can run before that screen is
    // added.
    stage.AfterBuild([&tutorial] { tutorial.m_ShopScreen = Stage::Get<ShopScreen>(); });
}

} // namespace ff::scene
