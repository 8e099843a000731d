#include "server/rules/CloudFunctions.h"

#include "platform/Numeric.h"
#include "platform/backend/Grants.h"
#include "platform/backend/Prices.h"
#include "platform/data/JsonReader.h"
#include "server/rules/Accounts.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/Ledger.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Sessions.h"
#include "server/rules/SpecialEvents.h"
#include "server/rules/Vouchers.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace ff::server {
namespace {

/// How many levels each quest has, in the order of the game's quest table.
const std::vector<int>& QuestLevels() {
    static const std::vector<int> levels = [] {
        std::vector<int> counts;
        for (const JsonReader& quest : JsonReader::FromDataFile("quests.json")["quests"].Items())
            counts.push_back(static_cast<int>(quest["goals"].Items().size()));
        return counts;
    }();
    return levels;
}

/// A whole number of the game's save, 0 where it has none.
int SavedNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// The saved lists end each element with "_".
int SavedElement(std::string_view list, int index) {
    for (int element = 0; element < index; ++element) {
        const std::size_t end = list.find('_');
        if (end == std::string_view::npos)
            return 0;
        list.remove_prefix(end + 1);
    }
    const std::size_t end = list.find('_');
    return end == std::string_view::npos ? 0 : SavedNumber(list.substr(0, end));
}

/// A gem boost's button stays hidden for as long as the game says, which a call may take this much less to cross.
constexpr std::int64_t kBoostSlackSeconds = 5;
/// The day's boosts are counted in thousandths, as the game's count fades by fractions.
constexpr std::int64_t kBoostUnit = 1000;
constexpr std::int64_t kSecondsPerMinute = 60;

/// One call in progress. Each function is a member that returns its answer's text.
struct Call {
    const Request& request;
    const Parameters& parameters;
    PlayerRecord record{request};
    const Prices& prices = Prices::Get();

    int Number(const char* name) const { return Parameter<int>(parameters, name); }
    bool Flag(const char* name) const { return Parameter<bool>(parameters, name); }
    /// What the game saved last. The game names its destiny level and its run too, but only its save counts.
    std::string Saved(const char* key) const {
        return PlayerData(request.db, request.Caller(), ESection::Save).Find(key).value_or("");
    }

    int DestinyLevel() const {
        return std::clamp(SavedElement(Saved(kSavedUpgradeLevels), kGemPowerUpgrade), 0, request.rules.maxDestinyLevel);
    }

    /// The reborn count, as the save holds it and never less than it ever held.
    int Run() {
        const int run = std::max(record.hidden.Int("HighestRun"), SavedNumber(Saved(kSavedRebornCount)));
        record.hidden.Set("HighestRun", run);
        return run;
    }

    int ShopItem() const {
        const auto& text = Parameter<std::string>(parameters, "IAPIndex");
        int item = -1;
        std::from_chars(text.data(), text.data() + text.size(), item);
        return item;
    }

    std::string Reward(int gems) {
        return std::to_string(record.Credit(prices.WithDestinyBonus(gems, DestinyLevel())));
    }

    std::string GetServerTimeNow() { return fmt::format("{:%Y:%m:%d:%H:%M:%S}", fmt::gmtime(SecondsOf(request.now))); }

    std::string GetServerTimestamp() { return GetServerTimeNow() + (record.TakeNewDay() ? ":true" : ":false"); }

    std::string GetGameStartTimestamp() {
        // A game that asks again has restarted its scene. It hasn't been away, and has counted the absence already.
        if (!TakeFirstTimeAwayTelling(request))
            return "0";
        const std::int64_t now = SecondsOf(request.now);
        return std::to_string(now - std::min(now, std::max<std::int64_t>(0, record.hidden.Int64("StartStamp"))));
    }

    std::string SetGameStartTimestamp() {
        record.hidden.Set("StartStamp", SecondsOf(request.now));
        return "True";
    }

    std::string GetGameVersion() { return request.rules.gameVersion; }

    std::string GetGameTitleData() {
        const ScheduledEvent event = request.rules.EventAt(request.now);
        const auto text = [](ServerTime time) {
            return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(SecondsOf(time)));
        };
        return fmt::format("0_{0}_{1}_{1}%{2}%{3}", request.rules.ratePromptPower, event.id, text(event.start),
                           text(event.end));
    }

    /// The empty text reports that the pending command was applied. "NewsletterReward" asks for that reward.
    std::string SetCustomCall() {
        const auto& command = Parameter<std::string>(parameters, "customCall");
        if (command.empty()) {
            record.shown.Remove("CustomCall");
            return "True";
        }
        Require(command == "NewsletterReward", EBackendError::NotAllowed, "The game may not push that command");
        // The slot holds one command. The game asks again with every save until it has had its turn.
        if (!record.shown.Find("CustomCall").value_or("").empty())
            return "False";
        record.shown.Set("CustomCall", command);
        if (record.hidden.Int("NewsletterPaid") == 0) {
            record.hidden.Set("NewsletterPaid", 1);
            record.shown.Add("CustomGemAdd", prices.newsletterGems);
        }
        return "True";
    }

    std::string ValidateGemPurchase() { return record.Spend(Number("cost")) ? "True" : "False"; }

    std::string ValidateShopGoldPurchase() {
        const GoldOffer* offer = prices.FindGoldOffer(ShopItem());
        return offer && record.Spend(offer->gemCost) ? fmt::format("{}_{}", offer->gemCost, offer->multiplier) : "0_0";
    }

    std::string ValidateShopPackPurchase() {
        const PackOffer* offer = prices.FindPackOffer(ShopItem());
        return offer && record.Spend(offer->gemCost) ? fmt::format("{}_{}", offer->gemCost, offer->packKind) : "0_-1";
    }

    /// As often as the boost panel shows its gem button: once it has been hidden for the currency boosts' time, and
    /// longer for each gem boost of the day. The count fades with the minutes and starts again with a day or a run,
    /// as the game's does; the game counts every other boost too, so its buttons stay hidden at least this long.
    std::string FinishWatchGemAd() {
        const BoostTimes& times = prices.boosts;
        const std::int64_t now = SecondsOf(request.now);
        const int run = Run();
        const bool isSameDay =
            record.hidden.Int("BoostDay") == DayOf(request.now) && record.hidden.Int("BoostRun") == run;
        std::int64_t count = isSameDay ? record.hidden.Int64("BoostCount") : 0;
        if (record.hidden.Find("BoostAt")) {
            const std::int64_t last = record.hidden.Int64("BoostAt");
            // A clock that went back pays nothing until it has passed the last boost again.
            const std::int64_t elapsed = now - last;
            double fadePerMinute = 0;
            for (const float fade : times.fadePerMinute)
                fadePerMinute += fade;
            const auto faded = static_cast<std::int64_t>(std::lround(fadePerMinute * kBoostUnit)) *
                               std::max<std::int64_t>(0, elapsed) / kSecondsPerMinute;
            count = std::max<std::int64_t>(0, count - faded);
            const double hidden = times.currencySeconds +
                                  times.secondsPerBoostToday * static_cast<double>(count + kBoostUnit) / kBoostUnit;
            if (static_cast<double>(elapsed + kBoostSlackSeconds) < hidden)
                return "0";
        }
        record.hidden.Set("BoostAt", now);
        record.hidden.Set("BoostDay", DayOf(request.now));
        record.hidden.Set("BoostRun", run);
        record.hidden.Set("BoostCount", count + kBoostUnit);
        return Reward(prices.boostGems);
    }

    std::string RateGame() {
        const bool earnsGems = Flag("addGem") && record.shown.Int("HasRatedGame") == 0;
        record.shown.Set("HasRatedGame", 1);
        return Reward(earnsGems ? prices.ratingGems : 0);
    }

    std::string ClaimDailyReward() {
        const bool isOpen = record.shown.Int("CanClaimDailyReward") == 1;
        record.shown.Set("CanClaimDailyReward", 0);
        return Reward(isOpen ? SaturatingAdd(prices.dailyGems, Flag("watchAd") ? prices.dailyGems : 0) : 0);
    }

    std::string AddMegablastCount() {
        record.shown.Add("MegaBlastCount", 1);
        return "True";
    }

    /// A quest's level pays once in each run, whatever key the call carries.
    std::string ValidateQuestCompleted() {
        const int quest = Number("quest");
        const int level = Number("questLevel");
        const std::vector<int>& levels = QuestLevels();
        Require(quest >= 0 && quest < static_cast<int>(levels.size()), EBackendError::InvalidRequest,
                "There is no such quest");
        Require(level >= 0 && level < levels[static_cast<std::size_t>(quest)], EBackendError::InvalidRequest,
                "The quest has no such level");
        const int run = Run();
        // The game names its run only so that a claim made before its save came in waits for it.
        const auto named = parameters.find("run");
        const int* namedRun = named == parameters.end() ? nullptr : std::get_if<int>(&named->second);
        Require(!namedRun || *namedRun <= run, EBackendError::RunNotSaved, "The run's save has not come in yet");
        const std::string claim = fmt::format("Claimed:quest-{}-{}-{}", quest, level, run);
        if (record.hidden.Find(claim))
            return "0";
        record.hidden.Set(claim, 1);
        return Reward(prices.QuestGems(level));
    }

    std::string GetPlayerLeaderboardStat() { return fmt::format("{}_{}", CurrentPoints(request), record.Gems()); }

    std::string AddGlobalPoint() { return std::to_string(AddPoints(request, Number("addAmount"))); }

    /// The rank that the game sends is not trusted: the store has the real one.
    std::string ValidateMonthlyReward() {
        return std::to_string(CollectSeasonReward(request, Number("LeaderboardVersion"), DestinyLevel()));
    }

    std::string MarkDeletion() {
        MarkForDeletion(request, !Flag("cancelDelete"));
        return "True";
    }

    /// A new account made for a device that already has a save starts from the gems of the voucher that the save
    /// kept, as TakeUpVoucher allows.
    std::string StartFromSave() {
        Require(record.TakeStartFromSave(), EBackendError::NotAllowed, "Only a new account starts from a save");
        const int gems = TakeUpVoucher(request, Parameter<std::string>(parameters, "voucher"));
        record.Credit(gems - record.Gems());
        return std::to_string(record.Gems());
    }

    std::string SpecialEventDataUpdate() {
        return std::to_string(UpdateSpecialEvent(request, Number("indexSent"), Number("valueSent")));
    }

    std::string AcknowledgeGrants() {
        return std::to_string(server::AcknowledgeGrants(request, Parameter<Strings>(parameters, "keys")));
    }

    std::string GetUnacknowledgedGrants() { return UnacknowledgedGrants(request); }
};

const std::map<std::string_view, std::string (Call::*)()> kFunctions = {
    {"GetServerTimeNow", &Call::GetServerTimeNow},
    {"GetServerTimestamp", &Call::GetServerTimestamp},
    {"GetGameStartTimestamp", &Call::GetGameStartTimestamp},
    {"SetGameStartTimestamp", &Call::SetGameStartTimestamp},
    {"GetGameVersion", &Call::GetGameVersion},
    {"GetGameTitleData", &Call::GetGameTitleData},
    {"SetCustomCall", &Call::SetCustomCall},
    {"ValidateGemPurchase", &Call::ValidateGemPurchase},
    {"ValidateShopGoldPurchase", &Call::ValidateShopGoldPurchase},
    {"ValidateShopPackPurchase", &Call::ValidateShopPackPurchase},
    {"FinishWatchGemAd", &Call::FinishWatchGemAd},
    {"RateGame", &Call::RateGame},
    {"ClaimDailyReward", &Call::ClaimDailyReward},
    {"AddMegablastCount", &Call::AddMegablastCount},
    {"ValidateQuestCompleted2", &Call::ValidateQuestCompleted},
    {"GetPlayerLeaderboardStat", &Call::GetPlayerLeaderboardStat},
    {"AddGlobalPoint", &Call::AddGlobalPoint},
    {"ValidateMonthlyReward", &Call::ValidateMonthlyReward},
    {"MarkDeletion", &Call::MarkDeletion},
    {"StartFromSave", &Call::StartFromSave},
    {"SpecialEventDataUpdate", &Call::SpecialEventDataUpdate},
    {std::string_view(kAcknowledgeGrants), &Call::AcknowledgeGrants},
    {std::string_view(kGetUnacknowledgedGrants), &Call::GetUnacknowledgedGrants},
};

/// The functions that charge gems or hand out goods. Each call of one carries a key, and is served once for it.
const std::set<std::string_view> kGrants = {
    "ValidateGemPurchase", "ValidateShopGoldPurchase", "ValidateShopPackPurchase", "FinishWatchGemAd", "RateGame",
    "ClaimDailyReward",    "ValidateQuestCompleted2",  "ValidateMonthlyReward",    "AddGlobalPoint",
};

/// Joining an event and adding points to it are bookkeeping; its claims and its end pay.
bool IsGrant(const std::string& name, const Parameters& parameters) {
    if (name != "SpecialEventDataUpdate")
        return kGrants.contains(name);
    const auto step = parameters.find("indexSent");
    const int* index = step == parameters.end() ? nullptr : std::get_if<int>(&step->second);
    using enum ESpecialEventStep;
    return !index || (*index != static_cast<int>(Join) && *index != static_cast<int>(AddPoints));
}

} // namespace

FunctionResult CallCloudFunction(const Request& request, const std::string& name, const Parameters& parameters) {
    const auto function = kFunctions.find(name);
    Require(function != kFunctions.end(), EBackendError::NotFound, "There is no such function");
    Call call{request, parameters};
    call.record.BeginDay();
    if (!IsGrant(name, parameters))
        return {(call.*function->second)()};
    return ServeGrantOnce(request, name, parameters, [&] { return FunctionResult{(call.*function->second)()}; });
}

} // namespace ff::server
