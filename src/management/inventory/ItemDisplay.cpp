#include "management/inventory/ItemDisplay.h"

#include "core/state/GameInstance.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

std::string PriceText(BigNumberValue price, bool hasDecimal) {
    return "$" + GameInstance::GetBigNumberValueString(price, hasDecimal);
}

std::string RoundedCountText(int count) {
    const BigNumberValue value = GameInstance::FloatToBigNumberValue(static_cast<float>(count));
    return "X" + GameInstance::GetBigNumberValueString(value, false);
}

void ShowItemIcon(Image& image, EItemType item) {
    image.m_Sprite = InventoryBase::GetItemIconSprite(item);
    image.Object().SetLocalScale(InventoryBase::GetItemIconSpriteScale(item));
}

} // namespace ff
