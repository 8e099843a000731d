/*
 * Turns the host's presses, moves and lifts into numbered touches. m_Fingers holds those that are
 * down, so a touch that went down goes up once, at its last position.
 */
#include "host/input/Fingers.h"

#include "platform/Application.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace ff::host {
namespace {

Vec2 ToPixels(Vec2 share) {
    // Flips y to count from the bottom: at 800 by 600, (0.25, 0.25) becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Display::Size();
}

} // namespace

void Fingers::LiftAll() {
    while (!m_Fingers.empty())
        Lift(m_Fingers.begin()->first);
}

void Fingers::Press(std::int64_t source, Vec2 share, float pressure) {
    // A source that is still down would otherwise lose its old number without a touch up.
    Lift(source);
    // As on a phone, a new finger takes the lowest free number.
    int id = 0;
    while (std::ranges::any_of(m_Fingers, [id](const auto& entry) { return entry.second.id == id; }))
        ++id;
    m_Fingers[source] = {id, ToPixels(share)};
    Input::SetTouchSupported(source != kMouse);
    Input::FeedTouchDown(id, ToPixels(share), pressure);
}

void Fingers::Move(std::int64_t source, Vec2 share, float pressure) {
    // Moves of a source that isn't down are ignored.
    if (const auto found = m_Fingers.find(source); found != m_Fingers.end()) {
        found->second.position = ToPixels(share);
        Input::FeedTouchMove(found->second.id, found->second.position, pressure);
    }
}

void Fingers::Lift(std::int64_t source) {
    if (const auto entry = m_Fingers.extract(source))
        Input::FeedTouchUp(entry.mapped().id, entry.mapped().position);
}

} // namespace ff::host
