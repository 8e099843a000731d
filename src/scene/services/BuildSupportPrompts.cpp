#include "lifecycle/loading/LoadingScreen.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "services/prompts/BuildUpdateScreen.h"
#include "services/prompts/LinkNotice.h"

namespace ff::scene {

using namespace theme;

void BuildSupportPrompts(Stage& stage) {
    auto& screen = stage.AddScreen<BuildUpdateScreen>(ELayer::System, "Support");

    // The loading screen answers the same event. They share its panel, so that the player sees one and not two.
    // This component wakes later, so the numbers are in its format.
    const auto& loading = Stage::Get<LoadingScreen>();
    screen.m_ScreenGroup = loading.m_GetLatestVersionScreen;
    screen.m_CurrentVersionText = loading.m_CurrentVersionText;
    screen.m_LatestVersionText = loading.m_LatestVersionText;

    const Panel report = AddPrompt(screen.Object(), Tr("Report a problem"), kPitchSize, "ErrorReport");
    report.close.m_OnClick.Add(screen, &BuildUpdateScreen::CloseReportErrorScreen);
    AddPitch(report.body, "icons/warning", kCoin, Tr("Did something go wrong? Tell us what happened."));
    AddAnswer(report.body, "Write", EAnswer::Only, Tr("Write to us"))
        .m_OnClick.Add(screen, &BuildUpdateScreen::OnPressReportError);
    report.group.SetActive(false);
    screen.m_ReportErrorScreen = report.group;

    // Over whichever panel held the link.
    SceneObject& links = stage.Layer(ELayer::Effects).AddChild("LinkNotice", Place::Fill());
    links.Add<LinkNotice>().m_Notice =
        AddNotice(links, "icons/link", Tr("The link could not be opened on this device"), kRefuse);
}

} // namespace ff::scene
