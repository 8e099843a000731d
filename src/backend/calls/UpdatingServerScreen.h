// The overlay that covers the screen while a cloud call is in flight. Openings aren't counted: the first close hides
// it.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class UpdatingServerScreen final : public CSingleton<UpdatingServerScreen> {
public:
    static void OpenScreen();
    static void CloseScreen();

    static inline bool m_IsActive = false;
    Handle<SceneObject> m_ScreenGrp;

private:
    void OnCreated() override;

    static void Show(bool isShown);
};

} // namespace ff
