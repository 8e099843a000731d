// The destiny powers, bought with destiny points. It opens by itself after a reborn, which ends when it closes.
#pragma once

#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class Label;
class UpgradeUI;
struct CEventPlayer_AddDP;

class UpgradeDestinyPowerScreen : public GenericSliderScreen {
public:
    void Init() override;
    void ArrangeUpgradeUI();
    void EvaluateUpgradeUI();
    void UpdateDPText();

    Handle<Label> m_DPAmountText;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnAddDP(const CEventPlayer_AddDP& /*event*/) { UpdateDPText(); }

    List<Handle<UpgradeUI>> m_UpgradeUIList;
    /// Those in use, in the table's order.
    List<Handle<UpgradeUI>> m_ActiveUpgradeUIList;
};

} // namespace ff
