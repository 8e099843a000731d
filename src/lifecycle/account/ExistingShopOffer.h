// On a server, a device that is about to start a new shop first asks whether its player has one already: the
// profile's sign-in then brings that shop here, and the guide never starts.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

struct CFabEvent_FinishPlayfabDataLoading;

class ExistingShopOffer final : public Component {
public:
    /// A new shop on a server, whose player hasn't signed in to a profile.
    static bool IsDue();

    void OnPressSignIn();
    void OnPressNewShop();

    Handle<SceneObject> m_Group;

private:
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);

    /// Once a launch: a player who chose the new shop is not asked again.
    bool m_HasAsked = false;
};

} // namespace ff
