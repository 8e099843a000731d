// The gems that a player may claim once in each server day. The backend says whether a claim is open, and pays it.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class Label;
struct CEventPlayer_FinishedCorvelWatchAd;
struct CFabEvent_ServerClaimDailyRewardCallback;

class DailyRewardScreen final : public ModalScreen {
public:
    DailyRewardScreen() { m_CloseIfScreenOpened = false; }

    /// Both make the same, doubled claim.
    void OnPressClaimReward();
    void OnPressWatchAd();

    /// On the shop floor, while a claim is open.
    Handle<SceneObject> m_DailyRewardBtn;
    Handle<Label> m_GemAmountText;

private:
    void OnCreated() override;
    void OnActivated() override;
    /// Does nothing offline, or without an open claim.
    void OnOpenScreen() override;
    void PlayCloseSound() override;

    template <class Record>
    void OnDayKnown(const Record&) {
        ShowButtonIfClaimable();
    }
    void ShowButtonIfClaimable();
    void OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event);
    void Claim();
    void ServerClaimDailyRewardCallback(const CFabEvent_ServerClaimDailyRewardCallback& answer);

    bool m_IsWatchingAd = false;
};

} // namespace ff
