// The pack storage: the collection packs that sales have earned, and the buttons that open them.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class Animation;
class Label;
class OpenCardPackUI;
class OpenPackCardScreen;

/// A tier is 0 basic, 1 rare, 2 epic or 3 legendary.
class OpenPackScreen : public ModalScreen {
public:
    static constexpr int kMultiPackCount = 10;

    /// Refreshes the counts, the badge, the buttons' locks and the rows.
    void EvaluateCardPackAmountUI();
    /// Points at a row until the screen closes.
    void HighlightCardPack(int tier);
    void OnPressOpenPack(int tier);
    void OnPressOpenPackMulti(int tier);
    void OpenMultiPack(int tier, int count);
    void OnPressGoToShop();

    Handle<OpenPackCardScreen> m_OpenPackCardScreen;
    Handle<SceneObject> m_NotificationImage;
    Handle<Animation> m_WaveAnim;
    Handle<Label> m_NotificationTotalPackCountText;
    Handle<Label> m_CommonCardPackAmountText, m_RareCardPackAmountText, m_EpicCardPackAmountText,
        m_LegendCardPackAmountText;
    /// By tier.
    List<Handle<OpenCardPackUI>> m_OpenCardPackUIList;
    ObjectList m_ArrowIndicatorList, m_OpenBtnLockedImage, m_Open10BtnLockedImage;
    /// By tier less one: the basic row is never locked.
    ObjectList m_LockedImage;
    /// By tier: the sales towards the next pack, and the notice that takes their place while the storage is full.
    ObjectList m_SalesGrpList, m_StorageFullGrpList;

private:
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnBackKey() override;
    void PlayCloseSound() override;

    void TakeAndOpen(int tier, bool isMultiPack, int count);
};

} // namespace ff
