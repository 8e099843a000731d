/*
 * Puts an item's icon on an image and gives the image's object the scale that belongs to that
 * icon.
 */
#include "management/inventory/ItemDisplay.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void ShowItemIcon(Image& image, EItemType item) {
    image.m_Sprite = InventoryBase::GetItemIconSprite(item);
    image.Object().SetLocalScale(InventoryBase::GetItemIconSpriteScale(item));
}

} // namespace ff
