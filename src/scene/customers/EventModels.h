// What special events dress customers in.
#pragma once

#include "platform/scene/Scene.h"

namespace ff::scene {

/// By `EventCustomerKind`: a pumpkin spook's whole body, and the hats of the pumpkin and snow events. A hat's origin
/// is the top of the head.
List<ObjectTemplate> EventCustomerTemplates();

} // namespace ff::scene
