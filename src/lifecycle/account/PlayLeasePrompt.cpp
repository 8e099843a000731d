/*
 * Checks the login state each frame and shows one of two prompts while a logged-in player lacks
 * the play lease. A button press asks for the lease, and the login's own flags then decide what
 * the next frames show, so the component keeps no copy of that state. The open sound belongs to
 * the moment a prompt appears, not to the frames it stays up.
 */
#include "lifecycle/account/PlayLeasePrompt.h"

#include "backend/login/PlayFabLogin.h"
#include "core/numbers/DurationParts.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameInstance.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <chrono>

namespace ff {

Text PlayLeasePrompt::OpenOn(std::string_view holderKind) {
    if (holderKind == "desktop")
        return Tr("Your shop is open on a desktop. Play here?");
    if (holderKind == "browser")
        return Tr("Your shop is open on a phone's browser. Play here?");
    if (holderKind == "android")
        return Tr("Your shop is open on an Android phone. Play here?");
    if (holderKind == "ios")
        return Tr("Your shop is open on an iPhone. Play here?");
    // Any kind not matched exactly above, an empty one included, gets the general sentence.
    return Tr("Your shop is open on another device. Play here?");
}

Text PlayLeasePrompt::LastSeen(std::int64_t seen, std::int64_t now) {
    // Only the largest unit: "3min ago" rather than "3min 4s ago". A clock behind the backend's says "0s".
    const auto ago = static_cast<int>(std::clamp<std::int64_t>(now - seen, 0, kSecondsPerDay * 999));
    const int unit = ago >= kSecondsPerDay      ? kSecondsPerDay
                     : ago >= kSecondsPerHour   ? kSecondsPerHour
                     : ago >= kSecondsPerMinute ? kSecondsPerMinute
                                                : 1;
    // Integer division drops the smaller units: 3725 s takes the unit 3600, and 3725 / 3600 * 3600
    // leaves 3600, which is one whole hour.
    return Tr("Last seen XXX ago").With("XXX", GameInstance::GetTimeString(static_cast<float>(ago / unit * unit)));
}

void PlayLeasePrompt::OnFrame() {
    const bool isWaiting = PlayFabLogin::PlayerLoginIsValid() && !PlayFabLogin::HoldsPlayLease();
    // A shop that moved takes precedence over one open elsewhere, so the two groups are not shown
    // together.
    const bool hasMoved = isWaiting && PlayFabLogin::m_HasShopMoved;
    Show(*m_Elsewhere, isWaiting && !hasMoved);
    Show(*m_Moved, hasMoved);
    if (!isWaiting)
        return;

    const bool isAsking = PlayFabLogin::m_IsAskingForLease;
    m_ElsewhereWaiting->SetActive(isAsking);
    m_MovedWaiting->SetActive(isAsking);
    m_ElsewhereMuted->SetActive(isAsking);
    m_MovedMuted->SetActive(isAsking);
    const PlayLease& lease = PlayFabLogin::m_PlayLease;
    m_ElsewhereText->SetText(OpenOn(lease.holderKind));
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
    // Without a holder time above 0 there is no age to tell. The line also gives way to the
    // waiting one while a request runs.
    m_SeenText->SetEnabled(lease.holderSeen > 0 && !isAsking);
    m_SeenText->SetText(LastSeen(lease.holderSeen, now));
}

void PlayLeasePrompt::Show(SceneObject& prompt, bool isShown) {
    // Leaving when nothing changes keeps the open sound from playing on every frame.
    if (prompt.IsActive() == isShown)
        return;
    if (isShown)
        SoundManager::GenericMenuOpen();
    prompt.SetActive(isShown);
}

void PlayLeasePrompt::OnPressPlayHere() {
    // A press during a running request is dropped, so it neither sounds nor asks twice.
    if (PlayFabLogin::m_IsAskingForLease)
        return;
    SoundManager::GenericConfirm();
    PlayFabLogin::AskForPlayLease();
}

} // namespace ff
