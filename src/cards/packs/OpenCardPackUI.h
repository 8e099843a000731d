// One row of the pack storage: how far the sales of a tier's packs and boxes are towards a collection pack.
#pragma once

#include "core/enums/ShopEnums.h"
#include "platform/scene/Component.h"

namespace ff {

class Image;
class Label;

class OpenCardPackUI : public Component {
public:
    void UpdateUI();

    EItemType m_PackItemType{}, m_BoxItemType{};
    Handle<Image> m_PackFillImage, m_BoxFillImage;
    Handle<Label> m_PackAmountText, m_BoxAmountText;
};

} // namespace ff
