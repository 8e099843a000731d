// The price panel. An edited price lives on its wheels until it is confirmed.
#include "cards/stands/SaleCardDisplayScreen.h"

#include "cards/stands/CardPriceRules.h"
#include "cards/stands/SetPriceUI.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/screens/Popup.h"

namespace ff {

void SaleCardDisplayScreen::OnPressEditPrice() {
    // Loads the wheels and the sheet's chance text before the panel appears, so that it does not
    // open with the last stand's figures.
    EditPrice(m_CurrentPriceTemp);
    OpenPopup(*m_SetPriceScreen);
}

void SaleCardDisplayScreen::OnPressCancelEditPriceScreen() {
    ClosePopup(*m_SetPriceScreen);
    // Going back to the stand's price is enough: edits write to the wheels and the panel's own
    // chance label, so the main sheet needs no redraw.
    m_CurrentPriceTemp = m_CurrentPrice;
}

void SaleCardDisplayScreen::OnPressConfirmEditPriceScreen() {
    ClosePopup(*m_SetPriceScreen);
    // A zero set at a high notation is stored as the default number, so the notation left on the
    // wheel is not kept. ShowSelectedStand then reads the price back and makes both price members
    // equal again.
    CPlayerData::SetSaleCardPrice(m_CurrentSelectedIndex,
                                  IsZeroPrice(m_CurrentPriceTemp) ? BigNumberValue() : m_CurrentPriceTemp);
    ShowSelectedStand();
}

void SaleCardDisplayScreen::OnPressResetPrice() {
    SoundManager::GenericConfirm();
    EditPrice({});
}

void SaleCardDisplayScreen::OnPressRandomizePrice() {
    constexpr float kLowestFactor = 0.3f;
    constexpr float kHighestFactor = 10;
    SoundManager::GenericConfirm();
    BigNumberValue price = GetCardPriceBase(SelectedStand().cardIndex, SelectedStand().cardType);
    // The chance is base over asking price, so a factor of 10 gives 10%, a factor of 2 gives 50%,
    // and any factor up to 1 shows 100%.
    price.MultiplyValue(Random::Range(kLowestFactor, kHighestFactor));
    EditPrice(price);
}

void SaleCardDisplayScreen::OnPriceAdjust(bool isUp, int adjustPriceIndex) {
    EditPrice(TurnWheel(m_CurrentPriceTemp, static_cast<EPriceWheel>(adjustPriceIndex), isUp,
                        CPlayerData::m_HighestValueReached.notation));
}

// Reset, random and wheel changes all come through here, which keeps the wheels, the working price
// and the chance text in agreement. Nothing reaches the stand until the price is confirmed.
void SaleCardDisplayScreen::EditPrice(BigNumberValue price) {
    m_CurrentPriceTemp = price;
    for (const auto& wheel : m_PriceUIList)
        wheel->SetPriceText(price);
    UpdateChanceText(true);
}

void SaleCardDisplayScreen::UpdateChanceText(bool updateEditPriceScreenText) {
    (updateEditPriceScreenText ? m_SellCardChanceText2 : m_SellCardChanceText)->SetText(GetSellChanceString());
}

Text SaleCardDisplayScreen::GetSellChanceString() const {
    const SaleCardData& stand = SelectedStand();
    if (!HoldsCard(stand))
        return "-";
    // Uses the working price, so the text follows the wheels during an edit and matches the
    // stand's price otherwise.
    return SellChanceText(BargainRatio(GetCardPriceBase(stand.cardIndex, stand.cardType), m_CurrentPriceTemp));
}

} // namespace ff
