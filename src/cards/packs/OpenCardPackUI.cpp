/*
 * Fills a tier's pack and box bars from the running sold counts in CPlayerData, both measured
 * against the same kItemsSoldPerPack.
 */
#include "cards/packs/OpenCardPackUI.h"

#include "cards/packs/PackWidgets.h"
#include "core/state/CPlayerData.h"
#include "shopfloor/hub/SaleRules.h"

namespace ff {

void OpenCardPackUI::UpdateUI() {
    ShowProgress(*m_PackFillImage, *m_PackAmountText, CPlayerData::m_StockSoldList[m_PackItemType], kItemsSoldPerPack);
    ShowProgress(*m_BoxFillImage, *m_BoxAmountText, CPlayerData::m_StockSoldList[m_BoxItemType], kItemsSoldPerPack);
}

} // namespace ff
