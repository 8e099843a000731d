// The pages that explain destiny cards. They come up with every such card until the player has read them through.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class GenericSliderScreen;
class OpenPackScreen;
struct CEventPlayer_RolledDestinyCard;

class TutorialDestinyCard : public Component {
public:
    void StartTutorial();
    void OnGoNext();

    ObjectList m_ScreenList;
    Handle<OpenPackScreen> m_OpenPackScreen;
    Handle<GenericSliderScreen> m_ShopScreen;

private:
    void OnActivated() override;
    void OnRolledDestinyCard(const CEventPlayer_RolledDestinyCard& event);

    int m_CurrentIndex = 0;
};

} // namespace ff
