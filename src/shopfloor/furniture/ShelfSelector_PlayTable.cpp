/*
 * Runs a play table from the first reserved chair to the payout. Two saved masks drive it: one
 * holds the chairs taken, and the other the chairs reached, which starts the game when the second
 * player sits down. Once RunTimer has brought the saved clock up to the game length, the players
 * leave, both masks return to 0 and store points are paid. After a load, the masks decide who is
 * sent for and whether the clock counts on.
 */
#include "shopfloor/furniture/ShelfSelector.h"

#include "core/events/CurrencyEvents.h"
#include "core/numbers/Chance.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/StorePointPopupUI.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

// With both chairs free, one is picked at random. Mask 1 (front taken) gives 2, mask 2 gives 1,
// and mask 3, like a locked table, gives kNoChair.
int ShelfSelector::GetAvailableChairIndex() const {
    if (!m_IsShelfUnlocked)
        return kNoChair;
    switch (TakenChairs()) {
    case kNoChair: return RollPercent(50) ? kFrontChair : kBackChair;
    case kFrontChair: return kBackChair;
    case kBackChair: return kFrontChair;
    default: return kNoChair;
    }
}

Waypoint* ShelfSelector::GetChairWaypoint(int chairIndex) const {
    switch (chairIndex) {
    case kFrontChair: return m_FrontChairWaypoint;
    case kBackChair: return m_BackChairWaypoint;
    default: return nullptr;
    }
}

void ShelfSelector::AddPlayingCustomer(Customer* customer, int targetOccupyChairIndex) {
    if (targetOccupyChairIndex == kFrontChair) {
        m_FrontCustomer = customer;
        // Built from the other seat's handle, not from the old mask: front joining a filled back
        // gives 3.
        TakenChairs() = m_BackCustomer ? kBothChairs : kFrontChair;
    } else if (targetOccupyChairIndex == kBackChair) {
        m_BackCustomer = customer;
        TakenChairs() = m_FrontCustomer ? kBothChairs : kBackChair;
    }
}

void ShelfSelector::OnCustomerReachedChair(const Customer* customer) {
    if (!customer || (customer != m_FrontCustomer && customer != m_BackCustomer))
        return;
    const int chair = customer == m_FrontCustomer ? kFrontChair : kBackChair;
    // The first to sit down is noted alone, and a repeated report from the same chair changes
    // nothing. With 1 stored, the arrival of chair 2 starts the game.
    if (SeatedChairs() == kNoChair)
        SeatedChairs() = chair;
    else if (SeatedChairs() != chair)
        StartGame();
}

// Leaves the saved clock as it stands, so that a restored game goes on from its old time.
void ShelfSelector::StartGame() {
    // The two roles add up to 1, so the players get different ones: 0 in front means 1 at the
    // back.
    const int frontRole = Random::Range(0, 2);
    if (m_FrontCustomer)
        m_FrontCustomer->StartPlaying(frontRole);
    if (m_BackCustomer)
        m_BackCustomer->StartPlaying(1 - frontRole);
    SeatedChairs() = kBothChairs;
    m_PlayingCircleUI->m_FillAmount = 0;
    m_PlayingCircleUIGrp->SetActive(true);
    m_IsPlaying = true;
}

void ShelfSelector::RunTimer(float deltaTime) {
    if (!m_HasInit || !m_IsPlayTable || !m_IsShelfUnlocked || !m_IsPlaying)
        return;
    GameTime() += deltaTime;
    if (GameTime() >= m_PlayTableTotalWaitTime)
        EndGame();
    else
        m_PlayingCircleUI->m_FillAmount = GameTime() / m_PlayTableTotalWaitTime;
}

void ShelfSelector::EndGame() {
    m_IsPlaying = false;
    // The seat is emptied before ExitShop runs, so by then the leaving customer no longer counts
    // as this table's player.
    for (Handle<Customer>* seat : {&m_FrontCustomer, &m_BackCustomer})
        if (Customer* player = std::exchange(*seat, nullptr))
            player->ExitShop();
    TakenChairs() = kNoChair;
    SeatedChairs() = kNoChair;
    GameTime() = 0;

    const int level = CPlayerData::m_PlayTableLevelList[m_PlayTableIndex];
    m_StorePointPopupUI->ShowUI(CPlayerData::GetStorePointMultipliedAmount(level));
    CEventManager::QueueEvent(CEventPlayer_AddStorePoint(level, false));
    SoundManager::PlayAudio("SFX_CustomerBuy", 0.18f, 1.3f);
    m_PlayingCircleUIGrp->SetActive(false);
}

void ShelfSelector::EvaluateOfflineTimePassed(double timePassed) {
    if (!m_IsPlayTable)
        return;
    if (SeatedChairs() != kBothChairs) {
        GameTime() = 0;
        return;
    }
    // May go past the game length: 40 seconds plus 300 away makes 340, and the first RunTimer step
    // of the resumed game then ends it.
    GameTime() += static_cast<float>(timePassed);
    Log::Info("PlayTable Time passed add {} total : {}", timePassed, GameTime());
}

void ShelfSelector::EvaluatePlayTableTotalWaitTime() {
    m_PlayTableTotalWaitTime = GameLength();
}

float ShelfSelector::GameLength() {
    constexpr float kGameLength = InventoryBase::GetPlayTableTotalWaitTIme();
    return kGameLength -
           kGameLength * InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect::ReducePlayTableTime);
}

void ShelfSelector::RestorePlayers() {
    // Copied before anyone is sent for, since seating customers rewrites the saved masks. Taken 3
    // with seated 1 sends the front player as already seated and the back one as not yet seated.
    const int taken = TakenChairs();
    const int seated = SeatedChairs();
    if (taken != kBothChairs)
        GameTime() = 0;
    for (const int chair : {kFrontChair, kBackChair})
        if (taken == chair || taken == kBothChairs)
            ShopGameMode::Instance()->m_CustomerManager->ActivatePlayTableCustomer(
                this, GetChairWaypoint(chair), chair,
                seated == chair || (seated == kBothChairs && taken == kBothChairs));
}

bool ShelfSelector::IsBoughtAndInOpenRoom() const {
    return CPlayerData::m_UnlockedRoom >= kPlayRoom && CPlayerData::m_PlayTableLevelList[m_PlayTableIndex] > 0;
}

int& ShelfSelector::TakenChairs() const {
    return CPlayerData::m_PlayTableOccupiedIndexList[m_PlayTableIndex];
}

int& ShelfSelector::SeatedChairs() const {
    return CPlayerData::m_PlayTableChairReachedIndexList[m_PlayTableIndex];
}

float& ShelfSelector::GameTime() const {
    return CPlayerData::m_PlayTableTimePassedList[m_PlayTableIndex];
}

} // namespace ff
