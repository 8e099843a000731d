// Everything a screen's builder needs.
#pragma once

#include "scene/kit/Controls.h"
#include "scene/kit/Messages.h"
#include "scene/kit/Motion.h"
#include "scene/kit/Panels.h"
#include "scene/kit/Stage.h"
#include "scene/kit/Theme.h"
#include "scene/kit/Widgets.h"
