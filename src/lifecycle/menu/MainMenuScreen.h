// The pager's page that shows the player's name.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class Label;
struct CEventPlayer_MainMenuSliderUpdated;
struct CFabEvent_FinishPlayfabDataLoading;

class MainMenuScreen : public Component {
public:
    void Init();
    void GoToStoreLink();

    Handle<Label> m_PlayerNameText;
    /// This page is the focused one.
    bool m_IsScreenOpen = false;

private:
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) { Init(); }
    void OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& event);

    bool m_HasInit = false;
};

} // namespace ff
