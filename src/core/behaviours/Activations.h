// Behaviours that change something else when their object is shown or hidden.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class SpriteRenderer;

/// Shows and hides objects along with its own: followers, say, that have left it as their parent.
class DampingActivateListener : public Component {
public:
    ObjectList m_ChildList;

private:
    void OnActivated() override { SetAllActive(m_ChildList, true); }
    void OnDeactivated() override { SetAllActive(m_ChildList, false); }
};

/// Shows another object exactly while its own is shown; reversed, exactly while it is hidden.
class LinkObjectActive : public Component {
public:
    Handle<SceneObject> m_ConnectedObject;
    bool m_IsReverse = false;

private:
    void OnActivated() override { Mirror(true); }
    void OnDeactivated() override { Mirror(false); }
    void Mirror(bool isShown);
};

/// Picks a picture at random whenever it is shown.
class RandomizeTexture : public Component {
public:
    Handle<SpriteRenderer> m_Sprite;
    List<Sprite> m_RandomSpriteList;

private:
    void OnActivated() override;
};

} // namespace ff
