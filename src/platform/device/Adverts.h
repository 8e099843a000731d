// The advertising service. The game loads one rewarded advert and never shows it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ff {

struct RewardedAdvert {
    std::string response; ///< The service's description of its answer, for the log.
};

class Adverts {
public:
    /// Comes on the frame loop, in a later frame, with an advert or with an error.
    using LoadReply = std::function<void(const std::optional<RewardedAdvert>& advert, const std::string& error)>;

    virtual ~Adverts() = default;

    virtual void Initialize() = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadReply reply) = 0;
};

} // namespace ff
