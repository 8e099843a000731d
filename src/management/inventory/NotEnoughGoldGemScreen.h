// Answers every price that can't be paid: says which currency is short, and leads to where it comes from.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class OpenPackScreen;
struct CEventPlayer_NotEnoughCurrency;
struct CEventPlayer_OpenGetGemScreen;

class NotEnoughGoldGemScreen : public ModalScreen {
public:
    /// `type` is a currency code of `CEventPlayer_NotEnoughCurrency`.
    void OnPressGoShop(int type);
    void OnPressCloseScreen() { OnCloseScreen(); }
    /// A gift of gems has no panel: the currency bar tells of it.
    void OpenGetGemScreen(int /*amount*/, bool /*isNewsletterReward*/) {}

    /// A panel for each currency code, inside the screen's group.
    ObjectList m_ScreenList;
    /// Where destiny points come from.
    Handle<ModalScreen> m_MagicCircleScreen;
    /// Where fame comes from, while the player has packs of their own to open.
    Handle<OpenPackScreen> m_PackScreen;

private:
    void OnActivated() override;
    void OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& event);
    /// Packs that the player has earned give fame for nothing: they come before the shop's.
    void OpenOwnPacks(int tier);
    /// Shows nothing. It is the record's only listener, without which the bus would drop it.
    void OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen&) {}
};

} // namespace ff
