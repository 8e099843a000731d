// One wheel of the price panel.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;
class SaleCardDisplayScreen;

class SetPriceUI : public Component {
public:
    void OnPressUp() { Turn(true); }
    void OnPressDown() { Turn(false); }
    void SetPriceText(BigNumberValue price);

    /// An EPriceWheel.
    int m_Index = 0;
    Handle<SaleCardDisplayScreen> m_SaleCardDisplayScreen;
    Handle<Label> m_Text;

private:
    void Turn(bool isUp);
};

} // namespace ff
