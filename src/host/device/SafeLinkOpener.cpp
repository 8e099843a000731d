/*
 * Checks an address, then hands it to OpenInBrowser or, with opening turned off, adds it to a
 * list; failures reach the caller through a callback posted to the engine.
 */
#include "host/device/SafeLinkOpener.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <algorithm>

namespace ff::host {
namespace {

bool IsWebOrMail(std::string_view url) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

void Fail(const std::function<void()>& onFailed) {
    if (onFailed)
        Engine::Post(onFailed);
}

} // namespace

void SafeLinkOpener::Open(const std::string& url, std::function<void()> onFailed) {
    // Keeps its own copy of the callback, as it may be called after Open has returned.
    const auto fail = [onFailed](const std::string& problem) {
        Log::Warning("Could not open a link: {}", problem);
        Fail(onFailed);
    };
    // An address may hold the player's e-mail address, so none is logged.
    if (!IsWebOrMail(url)) {
        Log::Warning("Refused to open a link that is neither a web page nor a mail");
        Fail(onFailed);
    } else if (!m_OpensLinks) {
        if (m_HasBrowser)
            m_Recorded.push_back(url);
        else
            Fail(onFailed);
    } else if (const std::string problem = OpenInBrowser(url, fail); !problem.empty()) {
        fail(problem);
    }
}

} // namespace ff::host
