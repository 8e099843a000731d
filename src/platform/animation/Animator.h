// Named parameters that game code sets, and a pose that follows them whenever a frame is drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ff {

class Animator : public Component {
public:
    /// `seconds` is the game's clock, and `elapsed` the time since this animator was last posed.
    using Poser = std::function<void(const Animator&, float seconds, float elapsed)>;

    explicit Animator(Poser poser = {}) : m_Poser(std::move(poser)) {}

    // Parameters are 0 until they are set, and again once the object has been hidden.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    Poser m_Poser;

private:
    struct Parameter {
        std::string name;
        float value;
    };

    void OnDeactivated() override { m_Parameters.clear(); }
    void OnBeforeDraw() override;

    std::vector<Parameter> m_Parameters;
    double m_PosedAt = 0;
};

} // namespace ff
