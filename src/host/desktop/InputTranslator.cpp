#include "host/desktop/InputTranslator.h"

#include "platform/Application.h"
#include "platform/input/Input.h"

#include <SDL_events.h>
#include <limits>

namespace ff::host {
namespace {

constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
constexpr float kWheelPerNotch = -0.1f;

Vec2 ToPixels(Vec2 share) {
    return Vec2(share.x, 1 - share.y) * Display::Size();
}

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
        if (event.button.button == SDL_BUTTON_LEFT)
            Press(kMouse, Vec2(event.button.x, event.button.y) / windowSize, 1);
        break;
    case SDL_MOUSEMOTION: Move(kMouse, Vec2(event.motion.x, event.motion.y) / windowSize, 1); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Lift(kMouse);
        break;
    case SDL_MOUSEWHEEL:
        Input::SetTouchSupported(false);
        Input::FeedWheel(event.wheel.preciseY * kWheelPerNotch);
        break;
    case SDL_FINGERDOWN:
        // Some systems report a laptop's touchpad as fingers as well as a mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Press(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, event.tfinger.pressure);
        break;
    case SDL_FINGERMOTION:
        Move(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, event.tfinger.pressure);
        break;
    case SDL_FINGERUP: Lift(event.tfinger.fingerId); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    default: break;
    }
}

void InputTranslator::LiftAllFingers() {
    while (!m_Fingers.empty())
        Lift(m_Fingers.begin()->first);
}

void InputTranslator::Press(std::int64_t source, Vec2 share, float pressure) {
    Lift(source);
    // As on a phone, a new finger takes the lowest free number.
    int id = 0;
    while (std::ranges::any_of(m_Fingers, [id](const auto& entry) { return entry.second.id == id; }))
        ++id;
    m_Fingers[source] = {id, ToPixels(share)};
    Input::SetTouchSupported(source != kMouse);
    Input::FeedTouchDown(id, ToPixels(share), pressure);
}

void InputTranslator::Move(std::int64_t source, Vec2 share, float pressure) {
    if (const auto found = m_Fingers.find(source); found != m_Fingers.end()) {
        found->second.position = ToPixels(share);
        Input::FeedTouchMove(found->second.id, found->second.position, pressure);
    }
}

void InputTranslator::Lift(std::int64_t source) {
    if (const auto entry = m_Fingers.extract(source))
        Input::FeedTouchUp(entry.mapped().id, entry.mapped().position);
}

} // namespace ff::host
