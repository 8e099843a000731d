#include "management/daily/DailyRewardScreen.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

void BuildDailyReward(Stage& stage) {
    auto& screen = stage.AddScreen<DailyRewardScreen>(ELayer::Prompts, "DailyReward");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Daily reward"), {kPitchSize.x, 830});
    screen.m_ScreenGroup = prompt.group;
    prompt.close.m_OnClick.Add(screen, &DailyRewardScreen::CloseScreen);

    // The gift and the button pay the same.
    SceneObject& gift = prompt.body.AddChild("Gift", Place::Top(0, 10, 420, 420));
    AddBob(AddShowpiece(gift, Place::Fill(), "icons/gift", kCoin).Object());
    MakeTappable(gift).m_OnClick.Add(screen, &DailyRewardScreen::OnPressWatchAd);
    screen.m_GemAmountText = AddPill(prompt.body, "Gems", Place::Top(0, 430, 320, 116), "icons/gem").label;
    screen.m_GemAmountText->m_Size = 58;
    AddLabel(prompt.body, "Hint", Place::BottomBand(160, 110, 20), Tr("Come back every day for more gems!"),
             kParagraph.In(kSoftInk));
    AddAnswer(prompt.body, "Claim", EAnswer::Only, Tr("Claim"))
        .m_OnClick.Add(screen, &DailyRewardScreen::OnPressClaimReward);

    const HudButton& button = Stage::Get<Hud>().m_DailyReward;
    button.button->m_OnClick.Add(screen, &DailyRewardScreen::OpenScreen);
    button.badge->SetActive(true);
    screen.m_DailyRewardBtn = button.object;
}

} // namespace ff::scene
