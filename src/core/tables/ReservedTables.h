// Tables reserved for monsters' skills and cosmetics. The shop has neither, so no data file fills them.
#pragma once

#include "platform/List.h"
#include "platform/Math.h"

namespace ff {

struct SkillList_Datatome {
    /// By EElementIndex.
    List<Color> m_ElementColorList;
};

struct CosmeticList_Datatome {};

} // namespace ff
