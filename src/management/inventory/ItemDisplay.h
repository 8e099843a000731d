// How the management screens write prices and quantities, and show an item.
#pragma once

#include <string>

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

class Image;

/// Such as "$1.2K".
std::string PriceText(BigNumberValue price, bool hasDecimal = true);
/// Such as "X20K".
std::string RoundedCountText(int count);
void ShowItemIcon(Image& image, EItemType item);

} // namespace ff
