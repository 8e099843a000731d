#include "lifecycle/menu/MainMenuGameMode.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/kit/Stage.h"
#include "shell/input/RaycasterManager.h"
#include "shell/input/TouchManager.h"

namespace ff::scene {

void BuildTouchInput(Stage& stage) {
    Scene::Create("Touch").Add<TouchManager>();

    // There is no pager: a drag on the floor pans the camera, and the bar opens sheets.
    SceneObject& menu = Scene::Create("MainMenu");
    menu.Add<MainMenuGameMode>();
    auto& raycasters = menu.Add<RaycasterManager>();
    for (int layer = 0; layer < static_cast<int>(ELayer::Count); ++layer)
        raycasters.m_CustomRaycasterList.push_back(stage.Layer(static_cast<ELayer>(layer)).Get<Raycaster>());
}

} // namespace ff::scene
