/*
 * Turns the host's reports of fingers, keys, wheel and text into a state that holds still for a
 * frame. Reports are queued or added up as they come; BeginFrame clears the last frame's changes,
 * then drains the queues through Apply, and the query functions read the result. A report that
 * would hide an earlier change of the same frame stays queued, along with those behind it. All of
 * this lives in g_State without a lock, so feeding, reading and BeginFrame belong on one thread.
 */
#include "platform/input/Input.h"

#include <deque>
#include <optional>
#include <utility>

#include "platform/input/Keyboard.h"

namespace ff {

namespace {

struct Keys {
    unsigned held = 0;
    unsigned wentDown = 0;
    unsigned wentUp = 0;
};

/// What lasts for one frame only.
struct Pulses {
    float wheel = 0;
    std::string typed;
};

// The fed members collect input for the next frame; the others describe the current one.
struct State {
    std::deque<Touch> fedTouches;
    std::deque<std::pair<EKey, bool>> fedKeys;
    Pulses fed;

    List<Touch> touches;
    Keys keys;
    Pulses current;
    std::optional<int> pointerFinger;
    Vec2 pointer{};
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    bool isTouchSupported = false;
};

State g_State;

constexpr unsigned Bit(EKey key) {
    return 1u << static_cast<int>(key);
}

/// False if the report has to wait for the next frame, so that no press or release goes unseen.
bool Apply(const Touch& report) {
    auto& touches = g_State.touches;
    auto touch = std::find_if(touches.begin(), touches.end(),
                              [&](const Touch& known) { return known.fingerId == report.fingerId; });
    if (touch == touches.end()) {
        // A move or a release of a finger that isn't listed is used up without effect.
        if (report.phase != ETouchPhase::Began)
            return true;
        // A new press waits while the pointer's release is showing, so that one frame doesn't
        // report the end of one gesture and the start of the next.
        if (g_State.pointerWentUp)
            return false;
        // Only a finger that comes down while no other is listed becomes the pointer. If the
        // pointer lifts while a second finger stays down, that finger doesn't take over.
        if (touches.empty()) {
            g_State.pointerFinger = report.fingerId;
            g_State.pointerWentDown = true;
        }
        touches.push_back(report);
    } else if (touch->phase == ETouchPhase::Began || touch->phase == ETouchPhase::Ended) {
        // A tap between two frames shows as Began in the first, while its release waits here, and
        // as Ended in the second.
        return false;
    } else {
        // Several moves in one frame add up, so the delta has to be taken before the position is
        // overwritten: from 0 to 3 to 5 gives 3 + 2 = 5.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        touch->pressure = report.pressure;
        touch->phase = report.phase == ETouchPhase::Ended ? ETouchPhase::Ended : ETouchPhase::Moved;
    }

    if (report.fingerId == g_State.pointerFinger) {
        g_State.pointer = report.position;
        if (report.phase == ETouchPhase::Ended) {
            g_State.pointerFinger.reset();
            g_State.pointerWentUp = true;
        }
    }
    return true;
}

bool Apply(std::pair<EKey, bool> report) {
    const auto [key, isDown] = report;
    Keys& keys = g_State.keys;
    // A key changes at most once a frame. If Space goes down and up between two frames, the first
    // has wentDown = 32 and held = 32, the second wentUp = 32 and held = 0.
    if ((keys.wentDown | keys.wentUp) & Bit(key))
        return false;
    // A repeated press of a held key changes nothing and is dropped.
    if (isDown != static_cast<bool>(keys.held & Bit(key))) {
        keys.held ^= Bit(key);
        (isDown ? keys.wentDown : keys.wentUp) |= Bit(key);
    }
    return true;
}

template <class Reports>
void Drain(Reports& reports) {
    // Stops at the first report that has to wait, even if later ones concern other fingers or
    // keys, to keep their order.
    while (!reports.empty() && Apply(reports.front()))
        reports.pop_front();
}

} // namespace

void Input::BeginFrame() {
    // Lifted fingers must go before the phases are reset below, or they would turn Stationary and
    // stay listed.
    std::erase_if(g_State.touches, [](const Touch& touch) { return touch.phase == ETouchPhase::Ended; });
    for (Touch& touch : g_State.touches) {
        touch.phase = ETouchPhase::Stationary;
        touch.delta = {};
    }
    g_State.pointerWentDown = g_State.pointerWentUp = false;
    g_State.keys = {.held = g_State.keys.held};
    // Wheel and text are taken whole, so unlike touches and keys they don't wait for a further
    // frame.
    g_State.current = std::exchange(g_State.fed, {});
    Drain(g_State.fedTouches);
    Drain(g_State.fedKeys);
}

void Input::Reset() {
    g_State = {};
}

Vec2 Input::PointerPosition() {
    return g_State.pointer;
}

bool Input::PointerWentDown() {
    return g_State.pointerWentDown;
}

bool Input::PointerWentUp() {
    return g_State.pointerWentUp;
}

bool Input::IsPointerDown() {
    return g_State.pointerFinger.has_value();
}

const List<Touch>& Input::Touches() {
    return g_State.touches;
}

bool Input::IsTouchSupported() {
    return g_State.isTouchSupported;
}

float Input::Wheel() {
    return g_State.current.wheel;
}

bool Input::KeyWentDown(EKey key) {
    return g_State.keys.wentDown & Bit(key);
}

bool Input::KeyWentUp(EKey key) {
    return g_State.keys.wentUp & Bit(key);
}

bool Input::IsKeyDown(EKey key) {
    return g_State.keys.held & Bit(key);
}

const std::string& Input::TypedText() {
    return g_State.current.typed;
}

void Input::FeedTouchDown(int fingerId, Vec2 position, float pressure) {
    g_State.fedTouches.push_back({fingerId, position, {}, ETouchPhase::Began, pressure});
}

void Input::FeedTouchMove(int fingerId, Vec2 position, float pressure) {
    g_State.fedTouches.push_back({fingerId, position, {}, ETouchPhase::Moved, pressure});
}

void Input::FeedTouchUp(int fingerId, Vec2 position) {
    g_State.fedTouches.push_back({fingerId, position, {}, ETouchPhase::Ended, 0});
}

void Input::FeedWheel(float amount) {
    g_State.fed.wheel += amount;
}

void Input::FeedKey(EKey key, bool isDown) {
    // Releases pass even while the keyboard is open, or a key held when it opened would stay down.
    // Presses are kept from the game.
    if (!isDown || !Keyboard::IsVisible())
        g_State.fedKeys.emplace_back(key, isDown);
    else if (key == EKey::Back)
        Keyboard::Finish(EKeyboardStatus::Cancelled);
}

void Input::FeedText(std::string_view text) {
    g_State.fed.typed += text;
    Keyboard::Type(text);
}

bool Input::HasWaitingReports() {
    return !g_State.fedTouches.empty() || !g_State.fedKeys.empty();
}

void Input::SetTouchSupported(bool isSupported) {
    g_State.isTouchSupported = isSupported;
}

} // namespace ff
