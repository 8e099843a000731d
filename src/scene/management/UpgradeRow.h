// The row of an upgrade or a destiny power.
#pragma once

namespace ff {
class SceneObject;
}

namespace ff::scene {

/// Fills a list's pool with rows "Row0", "Row1"..., each with its `UpgradeUI` and its button "Buy" wired.
void AddUpgradeRows(SceneObject& pool, int count);

} // namespace ff::scene
