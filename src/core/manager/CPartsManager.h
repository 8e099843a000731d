// A manager without duties: the game has no parts for it to look after.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class CPartsManager final : public CSingleton<CPartsManager> {};

} // namespace ff
