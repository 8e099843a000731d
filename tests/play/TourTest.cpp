// Every screen, in every language and on every shape of display. The tour also presses the back key as it goes.
#include "tour/Tour.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "playtest/TempFolder.h"
#include "tour/Inspector.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

namespace ff {
namespace {

/// Lists every sheet and prompt of the scene, with a plus if it is on show.
void ListPanels(const SceneObject& object, std::ostream& list) {
    // A sheet or prompt is told by a Frame that has a Header; other objects called Frame are
    // passed over.
    if (object.Name() == "Frame" && object.Find("Header"))
        list << (object.IsShown() ? '+' : '-') << object.Path() << '\n';
    // Goes on below hidden objects too, since a panel that is never shown must still be listed to
    // be found missing.
    for (const SceneObject* child : object.Children())
        ListPanels(*child, list);
}

std::set<std::string> PanelsNeverShown(std::ifstream list) {
    std::set<std::string> all, shown;
    // A panel that is hidden at one stop and shown at another lands in both sets, and is then
    // taken out of the result. Each line has at least its mark, which front() relies on.
    for (std::string line; std::getline(list, line);)
        (line.front() == '+' ? shown : all).insert(line.substr(1));
    std::erase_if(all, [&](const std::string& panel) { return shown.contains(panel); });
    return all;
}

using TourTest = testing::TestWithParam<std::pair<int, int>>;

TEST_P(TourTest, EveryScreenIsFlawlessInEveryLanguage) {
    Log::SetThreshold(ELogLevel::Warning);
    const TempFolder folder;
    const std::filesystem::path panelList = folder.Path() / "panels";
    LaunchOptions options;
    options.screenSize = {GetParam().first, GetParam().second};

    for (const TourLeg& leg : TourLegs()) {
        std::optional<Inspector> inspector;
        const auto look = [&](Playtest& game, const std::string& stop) {
            // Made at the first stop of a leg, when there is a game running to take the languages
            // from.
            if (!inspector)
                inspector.emplace(TranslatedLanguages());
            // Appends, because the list gathers the panels of every stop and leg; opening it
            // afresh would keep only the last stop.
            std::ofstream list(panelList, std::ios::app);
            for (const SceneObject* root : Scene::Roots())
                ListPanels(*root, list);
            const std::vector<std::string> flaws = inspector->Inspect(game);
            for (const std::string& flaw : flaws)
                ADD_FAILURE() << stop << ": " << flaw;
            // Every flaw has been reported by now; the result tells the walk whether this stop
            // passed.
            return flaws.empty();
        };
        EXPECT_TRUE(WalkLeg(leg, options, look)) << leg.name;
    }
    // An exact match, so it fails for a new panel without a stop and also once the exempted one is
    // shown.
    EXPECT_EQ(PanelsNeverShown(std::ifstream(panelList)), std::set<std::string>{"Prompts/Settings/Developer/Frame"})
        << "every panel that a player can see needs a stop in tools/drivers/tour";
}

INSTANTIATE_TEST_SUITE_P(Displays, TourTest,
                         testing::Values(std::pair(540, 960), std::pair(540, 1260), std::pair(768, 1024)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

} // namespace
} // namespace ff
