// Hands web and mail addresses to the host, never through a shell; or only records them.
#pragma once

#include "platform/device/LinkOpener.h"

#include <vector>

namespace ff::host {

class SafeLinkOpener final : public LinkOpener {
public:
    explicit SafeLinkOpener(bool opensLinks) : m_OpensLinks(opensLinks) {}

    void Open(const std::string& url, std::function<void()> onFailed = {}) override;
    /// The accepted addresses, oldest first, of an opener that doesn't open them.
    const std::vector<std::string>& Recorded() const { return m_Recorded; }

    /// For an opener that only records: whether the device would have a program to open them.
    bool m_HasBrowser = true;

private:
    bool m_OpensLinks;
    std::vector<std::string> m_Recorded;
};

/// The host's own way to show a page or start a mail. Empty, or what went wrong at once. What goes wrong only later,
/// such as finding no browser, is told to `onLaterProblem` in a later frame.
std::string OpenInBrowser(const std::string& url, std::function<void(const std::string& problem)> onLaterProblem);

} // namespace ff::host
