// Plays one named clip at a time on its object.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/List.h"
#include "platform/scene/Component.h"

namespace ff {

struct AnimationClip {
    std::string name;
    float duration = 0;
    /// Poses the object as it stands so many seconds into the clip. `Keyed` gives it curves.
    std::function<void(SceneObject&, float seconds)> pose;
    bool loops = false;
};

class Animation : public Component {
public:
    /// The first clip added is the default one.
    Animation& AddClip(AnimationClip clip);

    /// Starts a clip and poses its first moment, unless it is playing already. An unknown name is a fault.
    void Play(std::string_view name);
    /// The same for the default clip.
    void Play();
    /// Takes the current clip back to its first moment.
    void Rewind();
    /// Plays the default clip from its start, whatever was playing.
    void Restart();
    void Halt() { m_IsPlaying = false; }

    bool IsPlaying() const { return m_IsPlaying; }

    /// Restarts the default clip whenever the object is shown.
    bool m_PlaysWhenShown = false;

private:
    void OnActivated() override;
    void OnDeactivated() override { Halt(); }
    void OnAnimate() override;
    void Pose();

    List<AnimationClip> m_Clips;
    int m_Current = 0;
    float m_Time = 0;
    bool m_IsPlaying = false;
};

} // namespace ff
