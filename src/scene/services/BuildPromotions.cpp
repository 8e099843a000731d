/*
 * Builds two prompts of the same shape, one for other games and one for the next game: a picture
 * with a text, over a single button that calls the screen's own link handler. The two don't depend
 * on each other, so their order is free.
 */
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/prompts/PreregisterScreen.h"
#include "services/prompts/SteamGamePromo.h"

namespace ff::scene {

using namespace theme;

namespace {

void BuildOtherGames(Stage& stage) {
    auto& screen = stage.AddScreen<SteamGamePromo>(ELayer::Prompts, "Promotion");
    SceneObject& body = AddPrompt(screen, Tr("More games"), kPitchSize).body;
    AddPitch(body, "promo/computer", kGo, Tr("We make games for your computer, too. Come and see!"));
    AddAnswer(body, "Visit", EAnswer::Only, Tr("Take a look")).m_OnClick.Add(screen, &SteamGamePromo::OnPressGameLink);
}

// The "Coming soon" tile of the settings finds this screen by its type and opens it, so it has to
// exist by the time the stage runs its AfterBuild steps.
void BuildNextGame(Stage& stage) {
    auto& screen = stage.AddScreen<PreregisterScreen>(ELayer::Prompts, "Preregister");
    SceneObject& body = AddPrompt(screen, Tr("Coming soon"), kPitchSize).body;
    AddPitch(body, "icons/gift", kDestiny, Tr("Our next game is on its way. Be among the first to play it!"));
    AddAnswer(body, "Visit", EAnswer::Only, Tr("Sign up")).m_OnClick.Add(screen, &PreregisterScreen::OnPressOpenLink);
}

} // namespace

void BuildPromotions(Stage& stage) {
    BuildOtherGames(stage);
    BuildNextGame(stage);
}

} // namespace ff::scene
