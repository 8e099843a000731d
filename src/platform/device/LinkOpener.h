// Opens a web page or a mail draft outside the game.
#pragma once

#include <functional>
#include <string>

namespace ff {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Only http, https and mailto addresses are opened; any other is logged and refused. When an address can't be
    /// opened, as on a device without a browser, `onFailed` runs in a later frame.
    virtual void Open(const std::string& url, std::function<void()> onFailed = {}) = 0;
};

} // namespace ff
