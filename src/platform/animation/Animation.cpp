/*
 * Keeps a position in the current clip, advances it by the frame's time and hands it to the clip's
 * pose function. Starting or rewinding poses at once, without waiting for the next `OnAnimate`.
 */
#include "platform/animation/Animation.h"

#include <cmath>

#include "platform/Fault.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"

namespace ff {

Animation& Animation::AddClip(AnimationClip clip) {
    m_Clips.push_back(std::move(clip));
    return *this;
}

void Animation::Play(std::string_view name) {
    const auto clip = std::find_if(m_Clips.begin(), m_Clips.end(), [&](const auto& c) { return c.name == name; });
    if (clip == m_Clips.end())
        RaiseFault(Object().Path() + " has no clip " + std::string(name));
    const auto index = static_cast<int>(clip - m_Clips.begin());
    if (m_IsPlaying && index == m_Current)
        return;
    m_Current = index;
    m_IsPlaying = true;
    Rewind();
}

void Animation::Play() {
    Play(m_Clips.front().name);
}

void Animation::Rewind() {
    m_Time = 0;
    Pose();
}

void Animation::Restart() {
    // `Play` leaves a clip alone that is already playing, so without this the default clip would
    // not start over.
    Halt();
    Play();
}

void Animation::OnActivated() {
    if (m_PlaysWhenShown)
        Restart();
}

void Animation::OnAnimate() {
    if (!m_IsPlaying)
        return;
    const AnimationClip& clip = m_Clips[m_Current];
    m_Time += Time::Delta();
    if (m_Time >= clip.duration) {
        // A looping clip of 2 seconds wraps from 2.1 to 0.1; others stop exactly at their end. A
        // duration of 0 never loops, as `fmod` by 0 gives NaN.
        m_IsPlaying = clip.loops && clip.duration > 0;
        m_Time = m_IsPlaying ? std::fmod(m_Time, clip.duration) : clip.duration;
    }
    Pose();
}

void Animation::Pose() {
    if (const auto& pose = m_Clips[m_Current].pose)
        pose(Object(), m_Time);
}

} // namespace ff
