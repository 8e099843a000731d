/*
 * Turns SDL events into calls on `Fingers` and `Input`. The left mouse button acts as one more
 * finger under an id of its own, and its positions are scaled to the 0 to 1 range that SDL already
 * uses for touches. Keys go out as engine keys or, for Backspace and Enter, as text.
 */
#include "host/desktop/InputTranslator.h"

#include "platform/Application.h"
#include "platform/input/Input.h"

#include <SDL_events.h>

namespace ff::host {
namespace {

constexpr std::int64_t kMouse = Fingers::kMouse;
// Flips the direction: one notch away from the user, +1 in SDL, is fed as -0.1.
constexpr float kWheelPerNotch = -0.1f;

std::optional<EKey> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return EKey::Back;
    case SDLK_LEFT: return EKey::Left;
    case SDLK_RIGHT: return EKey::Right;
    case SDLK_UP: return EKey::Up;
    case SDLK_DOWN: return EKey::Down;
    case SDLK_SPACE: return EKey::Space;
    default: return std::nullopt;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    const SDL_Keycode code = event.keysym.sym;
    // Repeats of a mapped key are dropped, since they match none of the branches below. Backspace
    // and Enter do repeat while held, so holding Backspace keeps deleting.
    if (const auto key = KeyOf(code); key && !event.repeat)
        Input::FeedKey(*key, isDown);
    else if (isDown && code == SDLK_BACKSPACE)
        Input::FeedText("\b");
    else if (isDown && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        Input::FeedText("\n");
}

} // namespace

void InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // In a 270 x 480 window a press at (135, 240) becomes (0.5, 0.5).
        if (event.button.button == SDL_BUTTON_LEFT)
            m_Fingers.Press(kMouse, Vec2(event.button.x, event.button.y) / windowSize, 1);
        break;
    case SDL_MOUSEMOTION: m_Fingers.Move(kMouse, Vec2(event.motion.x, event.motion.y) / windowSize, 1); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            m_Fingers.Lift(kMouse);
        break;
    case SDL_MOUSEWHEEL:
        Input::SetTouchSupported(false);
        Input::FeedWheel(event.wheel.preciseY * kWheelPerNotch);
        break;
    case SDL_FINGERDOWN:
        // Some systems report a laptop's touchpad as fingers as well as a mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            m_Fingers.Press(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, event.tfinger.pressure);
        break;
    case SDL_FINGERMOTION:
        m_Fingers.Move(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, event.tfinger.pressure);
        break;
    case SDL_FINGERUP: m_Fingers.Lift(event.tfinger.fingerId); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    default: break;
    }
}

} // namespace ff::host
