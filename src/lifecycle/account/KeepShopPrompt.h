// Asks which shop to keep when this device and another have both played the account's shop since this device's last
// copy. The one that isn't kept stays aside for a while, and the settings can take it back.
#pragma once

#include "backend/cloudsave/CloudFields.h"
#include "platform/scene/Component.h"
#include "platform/text/Text.h"

namespace ff {

class Label;
struct CFabEvent_AskWhichShopToKeep;

/// The lines that tell one shop from another.
struct ShopSummaryLabels {
    Handle<Label> name;
    Handle<Label> fame;
    Handle<Label> coins;
    Handle<Label> cards;
    Handle<Label> played;

    void Show(const cloud::ShopSummary& shop) const;
};

/// "Played 3 min ago" and the like, or nothing when unknown.
Text PlayedAgoText(std::int64_t savedAt);

class KeepShopPrompt final : public Component {
public:
    void OnPressKeepThis();
    void OnPressKeepOther();

    Handle<SceneObject> m_Group;
    ShopSummaryLabels m_ThisShop;
    ShopSummaryLabels m_OtherShop;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnAsk(const CFabEvent_AskWhichShopToKeep& event);
    void Ask();
};

} // namespace ff
