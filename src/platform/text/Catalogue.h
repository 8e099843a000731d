// The translations of one language, read from the text of a gettext .po file.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ff {

/// Term to translation. Terms with an empty translation are left out.
using Catalogue = std::map<std::string, std::string, std::less<>>;

Catalogue ParseCatalogue(std::string_view poText);

} // namespace ff
