// The words from which shop names are made up.
#pragma once

#include <string>

#include "platform/List.h"

namespace ff {

struct Text_Datatome {
    /// A word of the first list and one to three of the others, now and then after a further word or before a number.
    std::string GetRandomName() const;

    List<std::string> m_RandomName1;
    List<std::string> m_RandomName2;
    List<std::string> m_RandomName3;
};

} // namespace ff
