/*
 * Plays the stages a reveal goes through: the closed wrapper, the tear, the marks on a card, the
 * enlarged view and the end. ShowClosedPack resets what an earlier reveal left on screen, so it
 * has to run before TearPackOpen swaps the whole wrapper for its two halves. Both ShowClosedPack
 * and HideReveal stop the routines, which also cancels a chime that ShowNewMark has set going.
 */
#include "cards/packs/PackRevealScreen.h"

#include "backend/login/PlayFabLogin.h"
#include "cards/face/SpecialCardUI.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameInstance.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "shopfloor/particles/UIParticleManager.h"

namespace ff {

// The flag is read once, before the test starts, so the call that starts a test still returns
// false.
bool PackRevealScreen::RequireOnline() {
    const bool isOnline = GameInstance::m_IsOnline;
    if (!isOnline)
        PlayFabLogin::TestConnectionValid();
    return isOnline;
}

void PackRevealScreen::ShowAndRestart(Animation& animation) {
    animation.Object().SetActive(true);
    animation.Restart();
}

void PackRevealScreen::ShowClosedPack() {
    StopAllRoutines();
    SetAllActive({m_PackImage, m_PackImageFull->Object(), m_TapImage, m_SkipAllBtn}, true);
    SetAllActive({m_PackImageTop->Object(), m_PackImageBtm->Object(), m_GlowFadeIn->Object(), m_NewCardGrp,
                  m_DimensionCardTextEnterAnim->Object(), m_ViewCardScreenGroup},
                 false);
    SetAllActive(m_VFXList, false);
    HideCardGlows();
    m_PackAnim->Play("PackDefaultAnim");
}

void PackRevealScreen::TearPackOpen() {
    constexpr Vec3 kAlongTheTear{-2.3f, 0, 0};
    constexpr float kTearSeconds = 0.45f;
    // `m_PackImage` stays active, because the two halves lie under it.
    SetAllActive({m_PackImageFull->Object(), m_TapImage}, false);
    SetAllActive({m_PackImageTop->Object(), m_PackImageBtm->Object()}, true);
    UIParticleManager::SpawnParticleMove(EParticleType::StarStream, kAlongTheTear, kTearSeconds);
    m_PackAnim->Play("PackOpenAnim");
    SoundManager::PlayAudio("SFX_PackOpening2");
}

void PackRevealScreen::ShowNewMark() {
    m_NewCardGrp->SetActive(true);
    Start(DelayPlayNewSFX());
}

Routine PackRevealScreen::DelayPlayNewSFX() {
    constexpr float kChimeDelay = 0.5f;
    co_await Wait(kChimeDelay);
    SoundManager::PlayAudio("SFX_New");
}

void PackRevealScreen::HideCardGlows() {
    SetAllActive({m_FoilCardGlow, m_DimensionCardGlow}, false);
}

void PackRevealScreen::PlayFinalChord() {
    SoundManager::PlayAudio("SFX_CardReveal4", 0.6f, 1.2f);
}

// `m_ViewCard` has to be filled beforehand. The special card is hidden here, so a caller that
// wants it must show it after this call.
void PackRevealScreen::ShowCardView(bool hasDestinyGlow) {
    m_ViewCardDimensionGlow->SetActive(hasDestinyGlow);
    SetAllActive({m_ViewCardScreenGroup, m_ViewCardArrowGroup}, true);
    m_ViewCardAnim->Restart();
    m_SpecialCard->HideAll();
    SoundManager::GenericMenuOpen();
}

void PackRevealScreen::HideReveal() {
    // The component's own object stays active, so switching off `m_ScreenGrp` would not end a
    // chime that is still waiting.
    StopAllRoutines();
    SetAllActive(
        {m_NewCardGrp, m_TapImage, m_GlowFadeIn->Object(), m_DimensionCardGlow, m_ScreenGrp, m_ViewCardArrowGroup},
        false);
}

} // namespace ff
