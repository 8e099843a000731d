// The pieces that the restock, shelf, upgrade and warehouse screens share.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "scene/kit/Kit.h"

namespace ff {
class AutoManagerScreen;
class HoldToRepeat;
class StockItemUI;
} // namespace ff

namespace ff::scene {

/// For figures that are good news, on a light ground.
inline constexpr Color kGain = Color::Hex(0x23924D);

/// The supply upgrade whose first level puts the item on sale.
EUpgradeType SupplyOf(EItemType item);

/// An icon in a well. The game sets its picture.
Image& AddIconWell(SceneObject& parent, const Place& place);
/// A hidden arrow over the parent's left edge, which points at it.
SceneObject& AddPointer(SceneObject& parent, float top = -40);
/// "before > after", in a well.
struct Change {
    Label& before;
    Label& after;
};
Change AddChange(SceneObject& parent, const Place& place);

HoldToRepeat& AddHold(const KitButton& button);
/// The store manager's edit button and switch, at the right of a strip. They take `kManagerControlsWidth`.
void AddManagerControls(AutoManagerScreen& screen, SceneObject& strip);
inline constexpr float kManagerControlsWidth = 300;

/// Makes a card show the item's stock, and its prices in `peekPlace` while it is pressed. The caller adds the picture,
/// the amount and the lock.
StockItemUI& AddStockItem(SceneObject& card, EItemType item, SceneObject& peekParent, const Place& peekPlace);

} // namespace ff::scene
