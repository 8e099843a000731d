// What the reveals of card packs and of ghost packs share: the wrapper that tears, the NEW mark and the card view.
//
// The component sits on an object that stays active; `m_ScreenGrp` is below it.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class Animation;
class CardUI;
class Image;
class SpecialCardUI;

class PackRevealScreen : public Component {
public:
    bool IsShowing() const { return m_ScreenGrp->IsActive(); }

    Handle<SceneObject> m_ScreenGrp, m_TapImage, m_SkipAllBtn, m_NewCardGrp;
    /// Holds the closed wrapper and its two halves.
    Handle<SceneObject> m_PackImage;
    Handle<Image> m_PackImageFull, m_PackImageTop, m_PackImageBtm;
    Handle<Animation> m_PackAnim, m_GlowFadeIn, m_DimensionCardTextEnterAnim;
    Handle<SceneObject> m_FoilCardGlow, m_DimensionCardGlow;
    ObjectList m_VFXList;

    Handle<SceneObject> m_ViewCardScreenGroup, m_ViewCardDimensionGlow, m_ViewCardArrowGroup;
    Handle<CardUI> m_ViewCard;
    Handle<SpecialCardUI> m_SpecialCard;
    Handle<Animation> m_ViewCardAnim;

protected:
    /// A reveal advances only while the game is online. Offline, this starts the connection test.
    static bool RequireOnline();
    static void ShowAndRestart(Animation& animation);

    /// Takes back all that the last reveal showed, and ends its routines.
    void ShowClosedPack();
    void TearPackOpen();
    void ShowNewMark();
    void HideCardGlows();
    static void PlayFinalChord();
    /// Opens the view on whatever `m_ViewCard` shows.
    void ShowCardView(bool hasDestinyGlow);
    void HideReveal();

private:
    Routine DelayPlayNewSFX();
};

} // namespace ff
