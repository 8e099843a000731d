// Every cloud function that the game calls by name, declared once for both sides: its name, the parameters that both
// read, the form of its answer, whether it charges gems or hands out goods, and then the key that its call is kept
// under. `Deals` lists them all: the backend serves a function by the list, and the game hands out a grant's goods by
// it.
//
// The parameters travel as `Parameters`, and the answer as the text of FunctionResult; each form of answer below has
// one reader and one writer, which the two sides share. A change to a name or a form that an older game would misread
// is a new contract version.
#pragma once

#include "platform/backend/Amounts.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/Prices.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace ff::deal {

/// What a call of the function does to what the player holds.
enum class EKind {
    Plain,   ///< Bookkeeping, or a read: served each time it comes.
    Charges, ///< Charges gems for goods.
    Grants,  ///< Hands out gems, goods or points.
};

struct Plain {
    static constexpr EKind kKind = EKind::Plain;
};

/// Charges and grants are served once for the key that their call carries (Grants.h). `kKey` starts that key: a
/// purchase's is made anew for each call, a claim's names what it claims, so that claiming it again is the same grant.
struct Charge {
    static constexpr EKind kKind = EKind::Charges;
    static constexpr bool kIsClaim = false;
};

struct Grant {
    static constexpr EKind kKind = EKind::Grants;
    static constexpr bool kIsClaim = false;
};

/// A parameter of a function, by its name and the type that it carries.
template <class T>
struct Param {
    const char* name;

    /// The parameter with this value, to put in `Parameters`.
    std::pair<const std::string, Parameters::mapped_type> operator()(T value) const { return {name, std::move(value)}; }
    /// Null when the call doesn't carry it, or carries another type.
    const T* In(const Parameters& parameters) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? nullptr : std::get_if<T>(&found->second);
    }
};

/// The power that scales the gem rewards, which the game sends with them. The backend takes it from the save instead.
inline constexpr Param<int> kDestinyLevel{"DestinyLevel"};

// The forms of the answers.

/// Read as it is.
struct Text {
    std::string text;

    static Text Read(std::string_view answer) { return {std::string(answer)}; }
    std::string Write() const { return text; }
    bool operator==(const Text&) const = default;
};

/// "True" when the call was taken; any other text is a refusal.
struct Accepted {
    bool isAccepted = false;

    static Accepted Read(std::string_view answer) { return {answer == "True"}; }
    std::string Write() const { return isAccepted ? "True" : "False"; }
    bool operator==(const Accepted&) const = default;
};

/// A whole number: the gems paid, the points taken. A text that is no number reads as 0.
struct Amount {
    int amount = 0;

    static Amount Read(std::string_view answer) { return {AmountOrZero(answer)}; }
    std::string Write() const { return std::to_string(amount); }
    bool operator==(const Amount&) const = default;
};

/// A purchase, "gems_goods": the gems charged and what they bought. Goods below `kLeastGoods`, the bound of what an
/// offer may give, are a refusal, as is a text of any other form; a refusal is written "0_" and the goods just below.
template <int kLeast>
struct GemsAndGoods {
    static constexpr int kLeastGoods = kLeast;
    static constexpr int kNoGoods = kLeast - 1;

    bool isAccepted = false;
    int gems = 0;
    int goods = kNoGoods;

    static GemsAndGoods Read(std::string_view answer) {
        const std::size_t split = answer.find('_');
        const std::optional<int> gems = ReadAmount(answer.substr(0, split));
        std::optional<int> goods;
        if (split != std::string_view::npos) {
            const std::string_view rest = answer.substr(split + 1);
            goods = ReadAmount(rest.substr(0, rest.find('_')));
        }
        if (!gems || !goods || *goods < kLeast)
            return {};
        return {true, *gems, *goods};
    }
    std::string Write() const { return isAccepted ? fmt::format("{}_{}", gems, goods) : fmt::format("0_{}", kNoGoods); }
    bool operator==(const GemsAndGoods&) const = default;
};

// The functions.

/// "year:month:day:hour:minute:second" of the backend's clock, UTC.
struct GetServerTimeNow : Plain {
    static constexpr std::string_view kName = "GetServerTimeNow";
    using Answer = Text;
};

/// As GetServerTimeNow, then ":true" for the first call of a new day, else ":false".
struct GetServerTimestamp : Plain {
    static constexpr std::string_view kName = "GetServerTimestamp";
    using Answer = Text;
};

/// The seconds that the game has been away, once a launch; 0 after that.
struct GetGameStartTimestamp : Plain {
    static constexpr std::string_view kName = "GetGameStartTimestamp";
    using Answer = Amount;
};

struct SetGameStartTimestamp : Plain {
    static constexpr std::string_view kName = "SetGameStartTimestamp";
    using Answer = Accepted;
};

/// The version below which the game asks for an update.
struct GetGameVersion : Plain {
    static constexpr std::string_view kName = "GetGameVersion";
    /// "1" for Android, else "0".
    static constexpr Param<std::string> kSystem{"OSType"};
    using Answer = Text;
};

/// "unused_power_currentEvent_activeEvent%start%end".
struct GetGameTitleData : Plain {
    static constexpr std::string_view kName = "GetGameTitleData";
    using Answer = Text;
};

/// Clears the pushed command with the empty text, or asks for the newsletter's reward.
struct SetCustomCall : Plain {
    static constexpr std::string_view kName = "SetCustomCall";
    static constexpr Param<std::string> kCommand{"customCall"};
    using Answer = Accepted;
};

/// A gem-priced upgrade.
struct ValidateGemPurchase : Charge {
    static constexpr std::string_view kName = "ValidateGemPurchase";
    static constexpr std::string_view kKey = "upgrade";
    static constexpr Param<int> kCost{"cost"};
    using Answer = Accepted;
};

/// Coins for gems.
struct ValidateShopGoldPurchase : Charge {
    static constexpr std::string_view kName = "ValidateShopGoldPurchase";
    static constexpr std::string_view kKey = "gold";
    /// The shop item's number, as decimal text.
    static constexpr Param<std::string> kItem{"IAPIndex"};
    /// The gems, and how many times the player's highest spending the coins come to.
    using Answer = GemsAndGoods<1>;
};

/// A foil pack for gems.
struct ValidateShopPackPurchase : Charge {
    static constexpr std::string_view kName = "ValidateShopPackPurchase";
    static constexpr std::string_view kKey = "pack";
    static constexpr Param<std::string> kItem = ValidateShopGoldPurchase::kItem;
    /// The gems, and the kind of pack.
    using Answer = GemsAndGoods<0>;
};

/// The gem boost of the boost panel: the gems paid.
struct FinishWatchGemAd : Grant {
    static constexpr std::string_view kName = "FinishWatchGemAd";
    static constexpr std::string_view kKey = "boost";
    using Answer = Amount;
};

struct RateGame : Grant {
    static constexpr std::string_view kName = "RateGame";
    static constexpr std::string_view kKey = "rate";
    /// Whether the player rated, which pays the first time.
    static constexpr Param<bool> kRated{"addGem"};
    using Answer = Amount;
};

/// Claimed once a day of the backend's clock: "daily-DAY", the days since 1970.
struct ClaimDailyReward : Grant {
    static constexpr std::string_view kName = "ClaimDailyReward";
    static constexpr std::string_view kKey = "daily";
    static constexpr bool kIsClaim = true;
    /// An advert watched doubles the reward.
    static constexpr Param<bool> kWatchedAd{"watchAd"};
    using Answer = Amount;
};

struct AddMegablastCount : Plain {
    static constexpr std::string_view kName = "AddMegablastCount";
    using Answer = Accepted;
};

/// Claimed once a run for each quest's level: "quest-QUEST-LEVEL-RUN".
struct ValidateQuestCompleted : Grant {
    static constexpr std::string_view kName = "ValidateQuestCompleted2";
    static constexpr std::string_view kKey = "quest";
    static constexpr bool kIsClaim = true;
    static constexpr Param<int> kQuest{"quest"};
    static constexpr Param<int> kLevel{"questLevel"};
    /// The reborn count of the run that claims. A claim may come before its run's save.
    static constexpr Param<int> kRun{"run"};
    using Answer = Amount;
};

/// "points_gems": the player's points of this month, and the gems that the backend holds.
struct GetPlayerLeaderboardStat : Plain {
    static constexpr std::string_view kName = "GetPlayerLeaderboardStat";
    using Answer = Text;
};

/// Ranking points: the points taken, which may be fewer.
struct AddGlobalPoint : Grant {
    static constexpr std::string_view kName = "AddGlobalPoint";
    static constexpr std::string_view kKey = "points";
    static constexpr Param<int> kPoints{"addAmount"};
    using Answer = Amount;
};

/// Claimed once for each season: "month-VERSION".
struct ValidateMonthlyReward : Grant {
    static constexpr std::string_view kName = "ValidateMonthlyReward";
    static constexpr std::string_view kKey = "month";
    static constexpr bool kIsClaim = true;
    static constexpr Param<int> kVersion{"LeaderboardVersion"};
    /// The place that the game saw. The backend pays by the one that it keeps.
    static constexpr Param<int> kRank{"LastMonthRank"};
    using Answer = Amount;
};

struct MarkDeletion : Plain {
    static constexpr std::string_view kName = "MarkDeletion";
    static constexpr Param<bool> kCancel{"cancelDelete"};
    using Answer = Accepted;
};

/// A new account takes up the gems of the voucher that the device kept: the balance.
struct StartFromSave : Plain {
    static constexpr std::string_view kName = "StartFromSave";
    static constexpr Param<std::string> kVoucher{"voucher"};
    using Answer = Amount;
};

/// A special event's steps, ESpecialEventStep. A claim is named by its event's run and the milestone that it claims,
/// "eventKIND-DATES-MILESTONE", and the end by "eventKIND-DATES-end".
struct SpecialEventDataUpdate : Grant {
    static constexpr std::string_view kName = "SpecialEventDataUpdate";
    static constexpr std::string_view kKey = "event";
    static constexpr bool kIsClaim = true;
    static constexpr Param<int> kStep{"indexSent"};
    static constexpr Param<int> kValue{"valueSent"};
    using Answer = Amount;

    /// Joining an event and adding points to it are bookkeeping, which the game may send again as it likes; its
    /// claims and its end pay.
    static bool IsGrant(const Parameters& parameters) {
        const int* step = kStep.In(parameters);
        using enum ESpecialEventStep;
        return !step || (*step != static_cast<int>(Join) && *step != static_cast<int>(AddPoints));
    }
};

/// Ticks off the grants whose goods the game has saved: how many were waiting.
struct AcknowledgeGrants : Plain {
    static constexpr std::string_view kName = "AcknowledgeGrants";
    static constexpr Param<Strings> kKeys{"keys"};
    using Answer = Amount;
};

/// The grants served and not acknowledged, as GrantsText.
struct GetUnacknowledgedGrants : Plain {
    static constexpr std::string_view kName = "GetUnacknowledgedGrants";
    using Answer = Text;
};

template <class... Ds>
struct DealList {
    /// Calls `visit.template operator()<D>()` for each, in order.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        (visit.template operator()<Ds>(), ...);
    }

    /// Calls `visit.template operator()<D>()` for the one named `name`. False if there is none.
    template <class Visitor>
    static bool Visit(std::string_view name, Visitor&& visit) {
        return ((Ds::kName == name ? (visit.template operator()<Ds>(), true) : false) || ...);
    }
};

using Deals = DealList<GetServerTimeNow, GetServerTimestamp, GetGameStartTimestamp, SetGameStartTimestamp,
                       GetGameVersion, GetGameTitleData, SetCustomCall, ValidateGemPurchase, ValidateShopGoldPurchase,
                       ValidateShopPackPurchase, FinishWatchGemAd, RateGame, ClaimDailyReward, AddMegablastCount,
                       ValidateQuestCompleted, GetPlayerLeaderboardStat, AddGlobalPoint, ValidateMonthlyReward,
                       MarkDeletion, StartFromSave, SpecialEventDataUpdate, AcknowledgeGrants, GetUnacknowledgedGrants>;

/// Whether a call of the function with these parameters charges or grants, and so is served once for its key.
template <class D>
bool IsGrant(const Parameters& parameters) {
    if constexpr (D::kKind == EKind::Plain)
        return false;
    else if constexpr (requires { D::IsGrant(parameters); })
        return D::IsGrant(parameters);
    else
        return true;
}

/// The key of a claim: its deal's, then what it claims, each after a "-".
template <class D, class... Parts>
requires(D::kIsClaim) std::string ClaimKey(const Parts&... parts) {
    std::string key(D::kKey);
    ((key += fmt::format("-{}", parts)), ...);
    return key;
}

} // namespace ff::deal
