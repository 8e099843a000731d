// Hands web and mail addresses to the host, never through a shell; or only records them.
#pragma once

#include "platform/device/LinkOpener.h"

#include <vector>

namespace ff::host {

class SafeLinkOpener final : public LinkOpener {
public:
    explicit SafeLinkOpener(bool opensLinks) : m_OpensLinks(opensLinks) {}

    void Open(const std::string& url) override;
    /// The accepted addresses, oldest first, of an opener that doesn't open them.
    const std::vector<std::string>& Recorded() const { return m_Recorded; }

private:
    bool m_OpensLinks;
    std::vector<std::string> m_Recorded;
};

/// The host's own way to show a page or start a mail. Empty, or what went wrong.
std::string OpenInBrowser(const std::string& url);

} // namespace ff::host
