/*
 * Keeps the displayed balances in step with the player state: each currency event either writes
 * the new number at once or leaves it to OnFrame. Coins do not count up: m_FinalCoin is the
 * target, and ShowCoins writes it whenever it differs from m_ShownCoin. Gems and fame go through a
 * CountingBalance, which Change aims and Count moves by one step a frame, together with label,
 * pulse and sound. While GameInstance::m_StopCoinGemTextLerp is set, OnFrame halts the counts and
 * mutes the sounds; afterwards they go on from the same numbers.
 */
#include "shopfloor/currency/CurrencyManager.h"

#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Time.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

namespace {

constexpr float kBlipSeconds = 0.05f;

// Count calls this in each frame of a count, so a running pulse must be left alone; restarting it
// every time would hold it at its beginning.
void Pulse(Tween& pulse) {
    if (!pulse.IsPlaying())
        pulse.Restart();
}

void ShowAtOnce(CountingBalance& balance, int value, Label& text) {
    // Set leaves the step size of a running count, but the next Step ends it: with a step of 3 and
    // a value of 50 it goes to 53, finds the distance is 3 and finishes on 50.
    balance.Set(value);
    text.SetText(CountText(value));
}

} // namespace

void CurrencyManager::CountSound::Blip() {
    // A second blip during the first starts the time again, so the sound runs on without a gap.
    blipSeconds = 0;
    setEnabled(true);
}

void CurrencyManager::CountSound::Update() {
    if (!blipSeconds)
        return;
    *blipSeconds += Time::Delta();
    // With frames of 0.02 seconds the sum goes 0.02, 0.04, 0.06, and the third update switches the
    // sound off.
    if (*blipSeconds > kBlipSeconds) {
        blipSeconds.reset();
        setEnabled(false);
    }
}

CurrencyManager::CurrencyManager()
    : m_CoinSound{&SoundManager::SetEnableSound_CoinIncrease}, m_GemSound{&SoundManager::SetEnableSound_GemIncrease},
      m_FameSound{&SoundManager::SetEnableSound_TamerPointIncrease} {}

void CurrencyManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &CurrencyManager::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &CurrencyManager::OnFinishHideLoadingScreen);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnSetCoin);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnAddCoin);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnReduceCoin);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnSetGem);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnAddGem);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnSetFame);
    CEventManager::ListenWhileActive(this, &CurrencyManager::CPlayer_OnAddFame);
    CEventManager::ListenWhileActive(this, &CurrencyManager::OnCloseWatchAdScreen);
    CEventManager::ListenWhileActive(this, &CurrencyManager::TutorialFinished);
}

// The sounds outlive the scene, and would loop for ever after a reload in mid-count.
void CurrencyManager::OnDeactivated() {
    SilenceCounts();
}

void CurrencyManager::OnFirstFrame() {
    m_FinalCoin = CPlayerData::m_CoinValue;
    ShowCoins();
    ShowAtOnce(m_Gems, CPlayerData::m_GemAmount, *m_GemText);
    ShowAtOnce(m_Fame, CPlayerData::m_FamePoint, *m_FameText);
}

void CurrencyManager::OnFrame() {
    // This has to come before Count: a blip that runs out in mid-count switches the sound off, and
    // Count switches it on again in the same frame.
    for (CountSound* sound : {&m_CoinSound, &m_GemSound, &m_FameSound})
        sound->Update();
    if (GameInstance::m_StopCoinGemTextLerp) {
        SilenceCounts();
        return;
    }
    ShowCoins();
    Count(m_Gems, *m_GemText, *m_GemBarScaler, m_GemSound);
    Count(m_Fame, *m_FameText, *m_FameBarScaler, m_FameSound);
}

void CurrencyManager::SilenceCounts() {
    for (CountSound* sound : {&m_CoinSound, &m_GemSound, &m_FameSound})
        sound->setEnabled(false);
}

// ---- Coins

void CurrencyManager::AddCoin(BigNumberValue coinValue, bool noLerp) {
    // The total is booked even while the bar is frozen; the first frame after the freeze then
    // shows it through ShowCoins.
    m_FinalCoin.AddValue(coinValue);
    if (noLerp)
        ShowCoinsAtOnce();
    else if (!GameInstance::m_StopCoinGemTextLerp)
        ShowCoins();
}

// Unlike AddCoin, this writes the new total even while the bar is frozen.
void CurrencyManager::ReduceCoin(BigNumberValue coinValue, bool noLerp) {
    m_FinalCoin.ReduceValue(coinValue);
    if (noLerp)
        ShowCoinsAtOnce();
    else
        ShowCoins();
}

void CurrencyManager::ShowCoins() {
    // m_ShownCoin is empty until the first call, so that call writes the text even for a balance
    // of zero. Later calls format a string only after a change.
    if (m_ShownCoin == m_FinalCoin)
        return;
    m_ShownCoin = m_FinalCoin;
    m_CoinText->SetText("$" + GameInstance::GetBigNumberValueString(m_FinalCoin, true, "", ""));
}

void CurrencyManager::ShowCoinsAtOnce() {
    ShowCoins();
    PlayAddCoinAnimation();
    m_CoinSound.Blip();
}

// ---- Gems and fame

void CurrencyManager::AddGem(int gemValue, bool noLerp) {
    Change(m_Gems, gemValue, noLerp, *m_GemText, *m_GemBarScaler, m_GemSound);
}

void CurrencyManager::AddFame(int fameValue, bool noLerp) {
    Change(m_Fame, fameValue, noLerp, *m_FameText, *m_FameBarScaler, m_FameSound);
}

void CurrencyManager::Change(CountingBalance& balance, int amount, bool noLerp, Label& text, Tween& pulse,
                             CountSound& sound) const {
    // The gap is measured from the number on show, so a change in mid-count simply aims anew.
    // m_MaxLerpTime is the divisor there and must stay above zero.
    balance.Add(amount, m_MaxLerpTime);
    if (!noLerp)
        return;
    balance.Finish();
    text.SetText(CountText(balance.Shown()));
    Pulse(pulse);
    sound.Blip();
}

void CurrencyManager::Count(CountingBalance& balance, Label& text, Tween& pulse, CountSound& sound) {
    if (!balance.IsCounting())
        return;
    Pulse(pulse);
    balance.Step();
    // Asked after the step on purpose: the last step sets the step size to 0, so IsRising turns
    // false and the sound stops along with the number. Counts that go down make no sound.
    sound.setEnabled(balance.IsRising());
    text.SetText(CountText(balance.Shown()));
}

// ---- Buttons and events

void CurrencyManager::OnPressPlusBtn(int index) {
    if (index == kPlusGems)
        ShopGameMode::Instance()->OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
    else if (index == kPlusCoins)
        ShopGameMode::Instance()->OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
}

void CurrencyManager::PlayAddCoinAnimation() {
    Pulse(*m_CoinBarScaler);
}

void CurrencyManager::PlayAddGemAnimation() {
    Pulse(*m_GemBarScaler);
}

void CurrencyManager::PlayAddFameAnimation() {
    Pulse(*m_FameBarScaler);
}

void CurrencyManager::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
    m_FinalCoin = event.m_CoinValue;
    ShowCoins();
}

void CurrencyManager::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
    AddCoin(event.m_CoinValue, event.m_NoLerp);
}

void CurrencyManager::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event) {
    ReduceCoin(event.m_CoinValue, event.m_NoLerp);
}

void CurrencyManager::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
    ShowAtOnce(m_Gems, event.m_GemValue, *m_GemText);
}

void CurrencyManager::CPlayer_OnAddGem(const CEventPlayer_AddGem& event) {
    AddGem(event.m_GemValue, event.m_NoLerp);
}

void CurrencyManager::CPlayer_OnSetFame(const CEventPlayer_SetFame& event) {
    ShowAtOnce(m_Fame, event.m_FameValue, *m_FameText);
}

void CurrencyManager::CPlayer_OnAddFame(const CEventPlayer_AddFame& event) {
    AddFame(event.m_FameValue, event.m_NoLerp);
}

} // namespace ff
