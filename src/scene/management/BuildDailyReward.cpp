/*
 * Builds the daily reward prompt, wires its gift, claim and close controls to DailyRewardScreen,
 * and ties the screen to its button on the HUD. The screen keeps the group, the gem text and the
 * HUD button for later use. The HUD is fetched from the stage, so it has to be there before this
 * runs.
 */
#include "management/daily/DailyRewardScreen.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The gift over the gems it holds, a hint, and the answer.
constexpr float kPromptHeight = 830;
const Place kGift = Place::Top(0, 10, 420, 420);
// The gift ends at 10 + 420 = 430, which is where this pill starts.
const Place kGems = Place::Top(0, 430, 320, 116);
constexpr float kGemsText = 58;
const Place kHint = Place::BottomBand(160, 110, 20);

} // namespace

void BuildDailyReward(Stage& stage) {
    auto& screen = stage.AddScreen<DailyRewardScreen>(ELayer::Prompts, "DailyReward");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Daily reward"), {kPitchSize.x, kPromptHeight});
    screen.m_ScreenGroup = prompt.group;
    prompt.close.m_OnClick.Add(screen, &DailyRewardScreen::CloseScreen);

    // The gift and the button pay the same.
    SceneObject& gift = prompt.body.AddChild("Gift", kGift);
    AddBob(AddShowpiece(gift, Place::Fill(), "icons/gift", kCoin).Object());
    MakeTappable(gift).m_OnClick.Add(screen, &DailyRewardScreen::OnPressWatchAd);
    // The label is stored before its size is set through the same field, so these two lines can't
    // be swapped.
    screen.m_GemAmountText = AddPill(prompt.body, "Gems", kGems, "icons/gem").label;
    screen.m_GemAmountText->m_Size = kGemsText;
    AddLabel(prompt.body, "Hint", kHint, Tr("Come back every day for more gems!"), kParagraph.In(kSoftInk));
    AddAnswer(prompt.body, "Claim", EAnswer::Only, Tr("Claim"))
        .m_OnClick.Add(screen, &DailyRewardScreen::OnPressClaimReward);

    const HudButton& button = Stage::Get<Hud>().m_DailyReward;
    button.button->m_OnClick.Add(screen, &DailyRewardScreen::OpenScreen);
    button.badge->SetActive(true);
    screen.m_DailyRewardBtn = button.object;
}

} // namespace ff::scene
