// The sale stands as the shop sees them: answers taps, and tells a passing customer whether to buy.
#pragma once

#include "cards/display/CardPlaceSelector.h"

namespace ff {

class SaleCardDisplayScreen;
struct CustomerProfile;

class SaleCardSelector : public CardPlaceSelector {
public:
    /// Nothing sells before this.
    void Init(SaleCardDisplayScreen* screen);
    void OnPressDisplay(int index) { Select(index, false); }
    /// For the sheet's arrows.
    void OnPressCycle(int index) { Select(index, true); }
    /// The stand whose card the customer buys, or -1.
    int CustomerCheckBuy(const CustomerProfile& customerProfile) const;
    bool HasCardOnDisplay() const;

    /// What the camera frames, for all stands.
    Handle<SceneObject> m_FocusTarget;

private:
    void Select(int index, bool isCycling);

    Handle<SaleCardDisplayScreen> m_SaleCardDisplayScreen;
};

} // namespace ff
