// The pattern that every screen keeps: a panel that is shown while the screen is open, the app-wide flag that holds
// the camera still meanwhile, the guard against closing in mid-drag, and the back key.
//
// The component sits on an object that stays active; `m_ScreenGroup` is below it. Overrides call the base first.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace ff {

struct CEventPlayer_OnPressBackButton;

class ModalScreen : public ListedComponent<ModalScreen> {
public:
    /// Closes an open screen instead, if `m_CloseIfScreenOpened`.
    void OpenScreen();
    /// Closes every other screen first: for buttons that stay within reach while a sheet is open.
    void OpenScreenAlone();
    /// Ignored while a drag is under way.
    void CloseScreen();

    Handle<SceneObject> m_ScreenGroup;
    bool m_IsScreenOpen = false;
    bool m_CloseIfScreenOpened = true;
    bool m_ClosesOnBackKey = true;

protected:
    virtual void OnOpenScreen();
    /// The base does nothing on a closed screen.
    virtual void OnCloseScreen();
    /// The back key, while this screen is open. A screen with panels of its own closes the innermost one instead.
    virtual void OnBackKey();
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();
    /// The screen that opens last is drawn over the others of its layer, and hears the back key first. Opening does
    /// this; a screen that opens in its own way calls it.
    void ComeToFront();

    void OnActivated() override;
    void OnFirstFrame() override;
    /// Keeps the flag cleared: closing any screen sets it, even while another is still open.
    void OnFrame() override;

private:
    void RouteBackKey(const CEventPlayer_OnPressBackButton& event);
    /// A prompt over a sheet closes alone.
    bool IsBackKeyTakenInFront() const;

    int m_ClosedInFrame = -1;
    /// When the screen last opened, as a count of openings.
    std::int64_t m_OpenedAt = 0;
    static inline std::int64_t s_OpenCount = 0;
};

} // namespace ff
