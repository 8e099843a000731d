// The action behind the button that wipes the game.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class ResetGame final : public Component {
public:
    /// The preference that makes the next load delete the save file.
    static constexpr const char* kPreference = "ResetGame";

    void ResetGameData();
};

} // namespace ff
