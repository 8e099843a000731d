#include "host/device/SafeLinkOpener.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace ff::host {

std::string OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0 ? std::string() : SDL_GetError();
}

} // namespace ff::host
