/*
 * Builds links and hands them to the device's LinkOpener. Pages and mail drafts take their address
 * from Settings by key and go through the one-argument OpenLink, so a failure there ends as a
 * queued event. Callers with their own failure handling use the other overload.
 */
#include "core/links/Links.h"

#include "core/events/ServiceEvents.h"
#include "platform/Service.h"
#include "platform/data/Settings.h"
#include "platform/device/LinkOpener.h"

#include <fmt/format.h>

namespace ff {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The cast to unsigned char keeps bytes
    // above 127 from being formatted as negative numbers where char is signed.
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void OpenLink(const std::string& url) {
    Service<LinkOpener>::Get().Open(url, [] { CEventManager::QueueEvent(CEventPlayer_LinkNotOpened()); });
}

void OpenLink(const std::string& url, std::function<void()> onFailed) {
    Service<LinkOpener>::Get().Open(url, std::move(onFailed));
}

void OpenPage(std::string_view addressKey) {
    OpenLink(Settings::GetText(addressKey));
}

void OpenMailDraft(std::string_view recipientKey, std::string_view subject, std::string_view body) {
    // Subject and body are encoded so that their own "&" can't start a new field: "A&B" becomes
    // "A%26B". The recipient goes in as the setting holds it.
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", Settings::GetText(recipientKey), PercentEncode(subject),
                         PercentEncode(body)));
}

} // namespace ff
