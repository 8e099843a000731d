// The button that wipes all progress, here and in the cloud.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class ResetGame : public Component {
public:
    void ResetGameData();
};

} // namespace ff
