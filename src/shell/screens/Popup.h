// Shows and hides a panel inside a screen, with the menu's sounds.
#pragma once

#include "core/sound/SoundManager.h"
#include "platform/scene/SceneObject.h"

namespace ff {

inline void OpenPopup(SceneObject& popup) {
    SoundManager::GenericMenuOpen();
    popup.SetActive(true);
}

inline void ClosePopup(SceneObject& popup) {
    SoundManager::GenericMenuClose();
    popup.SetActive(false);
}

} // namespace ff
