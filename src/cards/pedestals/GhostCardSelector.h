// Answers taps on the pedestals in the shop.
#pragma once

#include "cards/display/CardPlaceSelector.h"

namespace ff {

class GhostCardDisplayScreen;

class GhostCardSelector : public CardPlaceSelector {
public:
    void Init(GhostCardDisplayScreen* screen);
    void OnPressDisplay(int index);
    /// For the sheet's arrows.
    void OnPressCycle(int index) { Select(index, true); }
    bool HasCardOnDisplay() const;

    /// What the camera frames, by pedestal.
    ObjectList m_FocusTargetList;

private:
    void Select(int index, bool isCycling);

    Handle<GhostCardDisplayScreen> m_GhostCardDisplayScreen;
};

} // namespace ff
