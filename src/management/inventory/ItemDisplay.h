// How the management screens show an item.
#pragma once

#include "core/enums/ShopEnums.h"

namespace ff {

class Image;

void ShowItemIcon(Image& image, EItemType item);

} // namespace ff
