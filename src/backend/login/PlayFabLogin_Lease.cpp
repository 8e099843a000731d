// The play lease: one device at a time plays the account's shop. The device that holds the lease calls every few
// seconds while it plays; another one asks for the shop with Play here, and the holder then saves, sends its last cloud
// copy and lets go. A device that has lost the lease stops its shop until the player asks for it again.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/AppEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"

#include <chrono>
#include <memory>

namespace ff {
namespace {

/// Seconds. The backend lets a lease lapse after a minute without a call, and gives it to a device that asked once
/// the holder has let go, or 10 s after the ask (30 s when the holder has called since).
constexpr float kKeepSeconds = 3;
constexpr float kTakeSeconds = 1;
/// The longest that a hand-over waits for the answer to its last copy before it lets go all the same.
/// The backend gives a holder that has heard of the ask 30 s to hand over; a slow phone may need most of them.
constexpr float kLongestHandOverSeconds = 20;

} // namespace

void PlayFabLogin::KeepPlayLease(const PlayLease& lease) {
    m_PlayLease = lease;
    // The backend says how long ago by its own clock, which this device's may be minutes off.
    if (lease.holderSeen > 0) {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch());
        m_PlayLease.holderSeen = now.count() - lease.holderAway;
    }
}

void PlayFabLogin::AskForPlayLease() {
    if (!PlayerLoginIsValid() || HoldsPlayLease() || m_IsAskingForLease)
        return;
    m_IsAskingForLease = true;
    // The first ask goes at once.
    m_LeaseCalledAt = {};
}

void PlayFabLogin::EvaluatePlayLease() {
    if (!PlayerLoginIsValid() || m_IsHandingOver || m_IsLeaseCallInFlight)
        return;
    const bool isPlaying = HoldsPlayLease();
    if (!isPlaying && !m_IsAskingForLease)
        return;
    // By the clock on the wall: a device whose frames come slowly still calls as often as the backend expects.
    const UtcTime now = WallClock::Now();
    const double since = SecondsBetween(m_LeaseCalledAt, now);
    if (since >= 0 && since < (isPlaying ? kKeepSeconds : kTakeSeconds))
        return;
    m_LeaseCalledAt = now;
    SendLease(isPlaying ? ELeaseAction::Keep : ELeaseAction::Take);
}

void PlayFabLogin::SendLease(ELeaseAction action) {
    m_IsLeaseCallInFlight = true;
    const auto onAnswer = [this, action](const std::shared_ptr<const PlayLease>& lease) {
        m_IsLeaseCallInFlight = false;
        if (lease)
            OnLeaseAnswer(action, *lease);
    };
    // Out of reach, the shop plays on: the lease lapses only after a minute, and the next call tells.
    const auto onError = [](const BackendErrorPtr& /*error*/) { m_IsLeaseCallInFlight = false; };
    Backend().Call<contract::Lease>({action}, MakeReply<PlayLease>(Guarded(this, onAnswer), Guarded(this, onError)));
}

void PlayFabLogin::OnLeaseAnswer(ELeaseAction action, const PlayLease& lease) {
    if (action == ELeaseAction::Take) {
        if (!m_IsAskingForLease)
            return;
        KeepPlayLease(lease);
        if (!lease.isHeld)
            return;
        Log::Info("This device plays the shop now");
        m_IsAskingForLease = false;
        if (std::exchange(m_HasShopMoved, false)) {
            // The other device played on meanwhile: its copy is the shop.
            CPlayerData::m_CanCloudLoad = true;
            GameLife::RestartGame();
        } else {
            BeginPlay();
        }
        return;
    }
    if (m_HasShopMoved || !HoldsPlayLease())
        return;
    KeepPlayLease(lease);
    if (!lease.isHeld)
        StopShop();
    else if (lease.isAsked)
        HandOver();
}

void PlayFabLogin::HandOver() {
    Log::Info("Another device asks for the shop");
    m_IsHandingOver = true;
    // What the shop earned in this very frame goes with the copy.
    CEventManager& bus = *CEventManager::Instance();
    bus.DeliverQueued();
    bus.OnNotify(CEventPlayer_SettleRewards());
    bus.DeliverQueued();
    GameLife::Current().SaveGameData(true, true);
    SetGameStartTimestamp();

    const int login = m_LoginSerial;
    const auto letGo = [this, login, isDone = std::make_shared<bool>(false)](bool /*isTaken*/) {
        if (std::exchange(*isDone, true) || login != m_LoginSerial || !m_IsHandingOver)
            return;
        const auto stop = [](const auto& /*answer*/) { StopShop(); };
        Backend().Call<contract::Lease>({ELeaseAction::Release},
                                        MakeReply<PlayLease>(Guarded(this, stop), Guarded(this, stop)));
    };
    PlayFabSaveData::SaveCloudDataThen(letGo);
    After(kLongestHandOverSeconds, [letGo] { letGo(false); });
}

void PlayFabLogin::OnPlayLeaseLost() {
    if (HoldsPlayLease())
        StopShop();
}

void PlayFabLogin::StopShop() {
    m_IsHandingOver = false;
    m_PlayLease.isHeld = false;
    if (std::exchange(m_HasShopMoved, true))
        return;
    Log::Info("The shop moved to another device");
    // Whatever becomes of this device's shop, the next one that it opens is the newest cloud copy.
    CPlayerData::m_CanCloudLoad = true;
    // The scene comes back under the loading cover, and the gate waits: nothing plays and nothing is sent.
    GameLife::RestartGame();
}

} // namespace ff
