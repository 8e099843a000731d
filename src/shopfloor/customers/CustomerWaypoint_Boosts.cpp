// Timed boosts of who comes and how fast: the boost reward, the mega blast and the tutorial's opening rush.
#include "shopfloor/customers/CustomerWaypoint.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/animation/Animation.h"

namespace ff {

namespace {

using enum ECustomerType;

constexpr float kTypeBoostSeconds = 30;

// Both halves must hold, so nobody is offered the blast while offline, even with a count of 0.
bool IsMegaBlastUnused() {
    return CPlayerData::m_MegaBlastCount == 0 && GameInstance::m_IsOnline;
}

} // namespace

// Overwrites instead of adding up: a second call for the same type replaces its chance and starts
// its clock again. With 80 points for 30 seconds and then 60 points ten seconds later, 60 points
// apply for a further 30 seconds.
void CustomerWaypoint::BoostCustomerTypeChance(ECustomerType type, int chanceAdd, float maxTime) {
    CPlayerData::m_CustomerPercentageAddEnabled[type] = true;
    CPlayerData::m_CustomerPercentageAdd[type] = chanceAdd;
    CPlayerData::m_CustomerPercentageAddTimer[type] = 0;
    CPlayerData::m_CustomerPercentageAddTime[type] = maxTime;
}

void CustomerWaypoint::BoostCustomerTypeChances(const List<std::pair<ECustomerType, int>>& chanceAdds, float maxTime) {
    for (const auto& [type, chanceAdd] : chanceAdds)
        BoostCustomerTypeChance(type, chanceAdd, maxTime);
}

void CustomerWaypoint::StartBoostCustomerCount(float maxTime) {
    StartSpawnBoost(maxTime, m_MinimumTimePerCustomer);
}

// Writes over the two bounds without saving them, so the `Default` fields must already hold the
// ordinary values that `EvaluateBoosts` puts back. Starting again during a boost replaces the time
// left and does not extend it.
void CustomerWaypoint::StartSpawnBoost(float seconds, float timePerCustomer) {
    m_IsCustomerBoosting = true;
    m_CustomerBoostingTimer = 0;
    m_CustomerBoostingTime = seconds;
    // Counts the current wait as used up, so that the boost does not have to sit out a long wait
    // drawn before it.
    m_Timer = m_TimePerCustomer;
    m_TimePerCustomerMin = 0;
    m_TimePerCustomerMax = timePerCustomer;
}

void CustomerWaypoint::EvaluateBoosts() {
    if (m_IsCustomerBoosting) {
        m_CustomerBoostingTimer += Time::Delta();
        if (m_CustomerBoostingTimer >= m_CustomerBoostingTime) {
            m_IsCustomerBoosting = false;
            m_TimePerCustomerMin = m_TimePerCustomerMinDefault;
            m_TimePerCustomerMax = m_TimePerCustomerMaxDefault;
        }
    }
    // Each type runs on its own clock, apart from the spawn boost. After a mega blast the fast
    // entries stop at 7.5 seconds, while the raised chances last until 30.
    for (int type = 0; type < kCustomerTypeCount; ++type) {
        if (!CPlayerData::m_CustomerPercentageAddEnabled[type])
            continue;
        float& timer = CPlayerData::m_CustomerPercentageAddTimer[type];
        timer += Time::Delta();
        if (timer >= CPlayerData::m_CustomerPercentageAddTime[type]) {
            timer = 0;
            CPlayerData::m_CustomerPercentageAdd[type] = 0;
            CPlayerData::m_CustomerPercentageAddEnabled[type] = false;
        }
    }
}

void CustomerWaypoint::CountTowardsMegaBlast() {
    constexpr int kEntriesBeforeOffer = 5;
    // The order matters: the count goes up only when all the tests before it pass, so entries
    // during a spawn boost or before the end of the tutorial add nothing.
    if (CPlayerData::m_HasFinishedTutorial && IsMegaBlastUnused() && !m_IsCustomerBoosting &&
        ++m_SpawnedCustomerCount >= kEntriesBeforeOffer)
        m_MegaBlastBtn->SetActive(true);
}

void CustomerWaypoint::OnPressMegaBlastButton() {
    constexpr float kWaveSeconds = 1.25f;
    constexpr float kBlastSeconds = 7.5f;
    // The button stays up for 1.25 seconds after a press, but the count rises at once, so a second
    // press online in that time ends here.
    if (CPlayerData::m_MegaBlastCount > 0 && GameInstance::m_IsOnline)
        return;
    SoundManager::PlayAudio("SFX_LevelUp", 1, 1);
    m_MegaBlastWaveAnim->Restart();
    After(kWaveSeconds, [this] { m_MegaBlastBtn->SetActive(false); });
    PlayFabLogin::Server_AddMegablastCount();
    ++CPlayerData::m_MegaBlastCount;
    BoostCustomerTypeChances({{AverageJoe, 80}, {Shark, 60}, {Whale, 60}, {Collector, 30}}, kTypeBoostSeconds);
    StartBoostCustomerCount(kBlastSeconds);
}

void CustomerWaypoint::TutorialFinished(const CEventPlayer_TutorialFinished&) {
    constexpr float kSecondsBeforeOffer = 30;
    m_MegaBlastBtn->SetActive(false);
    // The test is made when the wait ends, so a blast used in the meantime keeps the button
    // hidden.
    After(kSecondsBeforeOffer, [this] {
        if (IsMegaBlastUnused())
            m_MegaBlastBtn->SetActive(true);
    });
    SpawnSpecialNPC();
}

void CustomerWaypoint::OnSetCustomerSpawn(const CEventPlayer_SetCustomerSpawn& event) {
    constexpr float kRushSeconds = 10;
    SetCanSpawn(event.m_IsSpawn);
    if (!event.m_IsSpawn)
        return;
    BoostCustomerTypeChances({{AverageJoe, 80}, {Shark, 90}, {Whale, 90}, {Collector, 70}}, kTypeBoostSeconds);
    // Keeps the usual upper bound; the crowd comes from `TutorialRush`, not from shorter timed
    // waits.
    StartSpawnBoost(kRushSeconds, m_TimePerCustomerMaxDefault);
    Start(TutorialRush());
}

Routine CustomerWaypoint::TutorialRush() {
    constexpr int kEntries = 20;
    constexpr float kSlowingSeconds = 0.1f;
    for (int entry = 0; entry < kEntries; ++entry) {
        // The waits grow from 0 to 1.9 seconds and add up to about 19, so the rush outlasts its 10
        // second spawn boost but ends within the 30 seconds of raised chances.
        co_await Wait(kSlowingSeconds * static_cast<float>(entry));
        // An entry that finds the shop full is lost, as the loop counts attempts and not arrivals.
        CustomerEnterShop();
    }
}

} // namespace ff
