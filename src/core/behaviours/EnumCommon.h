// A component without fields or behaviour: it only marks its object.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class EnumCommon : public Component {};

} // namespace ff
