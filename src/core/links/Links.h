// Web pages and mail drafts whose addresses are settings of the build.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ff {

/// UTF-8 text as one value of a link's query. A blank becomes "%20", which mail programs read too.
std::string PercentEncode(std::string_view text);

/// Says so with `CEventPlayer_LinkNotOpened` if nothing could open it.
void OpenLink(const std::string& url);
/// Runs `onFailed` instead, in a later frame, for a screen that tells of it itself.
void OpenLink(const std::string& url, std::function<void()> onFailed);
void OpenPage(std::string_view addressKey);
void OpenMailDraft(std::string_view recipientKey, std::string_view subject, std::string_view body);

} // namespace ff
