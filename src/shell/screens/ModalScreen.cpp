/*
 * Opens and closes a panel, and decides which of several open screens a press of the back key is
 * for. Requests go through OpenScreen and CloseScreen, which check the state and the button guard,
 * and the virtual OnOpenScreen and OnCloseScreen do the work. Each opening takes the next number
 * of a count shared by the screens, which later tells which one is in front.
 */
#include "shell/screens/ModalScreen.h"

#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameInstance.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "shell/input/TouchManager.h"

#include <limits>

namespace ff {
namespace {

int LayerOf(const ModalScreen& screen) {
    // The nearest canvas decides, looked for from the screen's own object upwards.
    for (const SceneObject* above = &screen.Object(); above; above = above->Parent())
        if (const Canvas* canvas = above->Get<Canvas>())
            return canvas->m_Order;
    return 0;
}

} // namespace

void ModalScreen::OpenScreen() {
    if (m_CloseIfScreenOpened && m_IsScreenOpen)
        CloseScreen();
    else
        OnOpenScreen();
}

void ModalScreen::OpenScreenAlone() {
    // A copy, as closing a screen may hide others that are inside its panel.
    for (ModalScreen* screen : std::vector(AllAwake()))
        if (screen != this && screen->m_IsScreenOpen)
            screen->CloseScreen();
    OpenScreen();
}

void ModalScreen::CloseScreen() {
    if (TouchManager::AllowsButtonPress())
        OnCloseScreen();
}

void ModalScreen::OnOpenScreen() {
    ComeToFront();
    m_IsScreenOpen = true;
    GameInstance::m_CanDragMainMenuSlider = false;
    m_ScreenGroup->SetActive(true);
    PlayOpenSound();
}

void ModalScreen::ComeToFront() {
    if (Object().Parent())
        Object().SetSiblingIndex(std::numeric_limits<int>::max());
    m_OpenedAt = ++s_OpenCount;
}

void ModalScreen::OnCloseScreen() {
    // A second close must not replay the sound or renew m_ClosedInFrame.
    if (!m_IsScreenOpen)
        return;
    m_IsScreenOpen = false;
    m_ClosedInFrame = Time::FrameCount();
    // If another screen is still open, its OnFrame takes this back.
    GameInstance::m_CanDragMainMenuSlider = true;
    PlayCloseSound();
    m_ScreenGroup->SetActive(false);
}

void ModalScreen::OnBackKey() {
    CloseScreen();
}

void ModalScreen::PlayOpenSound() {
    SoundManager::GenericMenuOpen(1, 1);
}

void ModalScreen::PlayCloseSound() {
    SoundManager::GenericMenuClose(1, 1);
}

void ModalScreen::OnActivated() {
    ListedComponent::OnActivated();
    CEventManager::ListenWhileActive(this, &ModalScreen::RouteBackKey);
}

void ModalScreen::OnFirstFrame() {
    // A screen opened before its first frame stays open.
    m_ScreenGroup->SetActive(m_IsScreenOpen);
}

void ModalScreen::OnFrame() {
    if (m_IsScreenOpen)
        GameInstance::m_CanDragMainMenuSlider = false;
}

void ModalScreen::RouteBackKey(const CEventPlayer_OnPressBackButton& event) {
    if (m_ClosesOnBackKey && m_IsScreenOpen && !event.m_IsAtMainMenu && !IsBackKeyTakenInFront())
        OnBackKey();
}

bool ModalScreen::IsBackKeyTakenInFront() const {
    return std::ranges::any_of(AllAwake(), [this](const ModalScreen* other) {
        // One that has heard the key first has closed already.
        const bool wasOpen = other->m_IsScreenOpen || other->m_ClosedInFrame == Time::FrameCount();
        // A higher layer wins, and on equal layers the later opening: with both on 0, the screen
        // numbered 5 takes the key before the one numbered 3. A screen does not block itself, as
        // its number is not greater than its own.
        const int layer = LayerOf(*other) - LayerOf(*this);
        return wasOpen && other->m_ClosesOnBackKey && (layer > 0 || (layer == 0 && other->m_OpenedAt > m_OpenedAt));
    });
}

} // namespace ff
