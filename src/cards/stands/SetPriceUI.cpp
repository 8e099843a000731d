/*
 * Passes one wheel's presses to the sale screen along with the wheel's index, and shows that
 * wheel's share of a price. No price is kept here, so a press changes the label only through a
 * later SetPriceText.
 */
#include "cards/stands/SetPriceUI.h"

#include "cards/stands/CardPriceRules.h"
#include "cards/stands/SaleCardDisplayScreen.h"
#include "core/enums/EnumNames.h"
#include "core/sound/SoundManager.h"
#include "platform/ui/Label.h"

namespace ff {

void SetPriceUI::Turn(bool isUp) {
    SoundManager::GenericConfirm();
    m_SaleCardDisplayScreen->OnPriceAdjust(isUp, m_Index);
}

void SetPriceUI::SetPriceText(BigNumberValue price) {
    const auto wheel = static_cast<EPriceWheel>(m_Index);
    // The notation wheel shows a name instead of a number, and stays blank for a price without
    // notation.
    if (wheel != EPriceWheel::Notation)
        m_Text->SetText(Text::Number(WheelValue(price, wheel)));
    else
        m_Text->SetText(price.notation == ENumberNotation::None ? Text() : Text(EnumName(price.notation)));
}

} // namespace ff
