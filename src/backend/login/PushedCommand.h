// The commands that support can push to a player: a name and its arguments, joined by "_".
#pragma once

#include <string_view>

namespace ff {

inline constexpr std::string_view kNewsletterRewardCommand = "NewsletterReward";

/// A command that is unknown, lacks an argument or has one out of range is logged and changes nothing.
void RunPushedCommand(std::string_view command);

} // namespace ff
