// Opens a web page or a mail draft outside the game.
#pragma once

#include <string>

namespace ff {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Only http, https and mailto addresses are opened; any other is logged and refused.
    virtual void Open(const std::string& url) = 0;
};

} // namespace ff
