// The sale stands: moves single cards between the albums and the stands, sets their prices, and pays for those sold.
// A card on a stand is not in its album.
#pragma once

#include "cards/albums/CollectionScreen.h"
#include "cards/display/CardDisplayScreen.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

class CanvasGroup;
class SaleCardSelector;
class SetPriceUI;
struct SaleCardData;

class SaleCardDisplayScreen : public CardDisplayScreen, public ICollectionSelectScreen {
public:
    void Init() override;
    void OnPressSelectDisplay(int index) override;
    /// Pays for a stand's card, empties the stand and returns what was paid.
    BigNumberValue OnCardSold(int index);

    // ---- The selected stand's card

    void OnPressEditCard();
    void OnPressEditDestinyCard();
    void OnCardSelected(int cardIndex, bool isDimensionCard) override;
    void OnPressRemove();

    // ---- Its price

    void OnPressEditPrice();
    void OnPressCancelEditPriceScreen();
    void OnPressConfirmEditPriceScreen();
    void OnPressResetPrice();
    void OnPressRandomizePrice();
    /// `adjustPriceIndex` is an EPriceWheel.
    void OnPriceAdjust(bool isUp, int adjustPriceIndex);
    /// On the price panel, or on the sheet.
    void UpdateChanceText(bool updateEditPriceScreenText);

    Handle<SaleCardSelector> m_SaleCardSelector;
    Handle<CollectionScreen> m_CollectionScreen, m_CollectionScreenDestiny;
    Handle<Label> m_PriceText, m_SellCardChanceText;
    /// Covers the price controls of an empty stand.
    Handle<SceneObject> m_DisabledEditPriceGrp;
    /// The bubbles of customers and visitors, which would hide the stands.
    Handle<CanvasGroup> m_NPCEmoticonGrp, m_SpecialNPCEmoticonGrp;

    Handle<SceneObject> m_SetPriceScreen;
    Handle<CardUI> m_SetPriceCardUIDisplay;
    List<Handle<SetPriceUI>> m_PriceUIList;
    Handle<Label> m_SellCardChanceText2;

private:
    void OnCreated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnBackKey() override;
    void CycleTo(int index) override;

    const SaleCardData& SelectedStand() const;
    void SetCardIndex(int cardIndex, bool isDestinyCard);
    void ReturnCardToAlbum();
    void RemoveSaleCardData(int index);
    void CheckEmptyCardAlbum(bool isDestinyCard);
    void ShowEmotes(bool areShown);
    void ShowStand(int index);
    void ShowSelectedStand();

    void EditPrice(BigNumberValue price);
    Text GetSellChanceString() const;

    /// The selected stand's price, and the one on the wheels. Outside the price panel they are the same.
    BigNumberValue m_CurrentPrice, m_CurrentPriceTemp;
};

} // namespace ff
