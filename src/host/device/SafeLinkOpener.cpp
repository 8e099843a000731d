#include "host/device/SafeLinkOpener.h"

#include "platform/Log.h"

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
    else if (const std::string problem = OpenInBrowser(url); !problem.empty())
        Log::Warning("Could not open a link: {}", problem);
}

} // namespace ff::host
