#include "host/device/SafeLinkOpener.h"

#include "platform/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <algorithm>

namespace ff::host {
namespace {

bool IsWebOrMail(std::string_view url) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

} // namespace

void SafeLinkOpener::Open(const std::string& url) {
    // An address may hold the player's e-mail address, so none is logged.
    if (!IsWebOrMail(url))
        Log::Warning("Refused to open a link that is neither a web page nor a mail");
    else if (!m_OpensLinks)
        m_Recorded.push_back(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open a link: {}", SDL_GetError());
}

} // namespace ff::host
