#include "server/rules/CloudFunctions.h"

#include "platform/Numeric.h"
#include "platform/Time.h"
#include "platform/backend/Deals.h"
#include "platform/backend/Grants.h"
#include "platform/backend/Prices.h"
#include "platform/backend/RecordKeys.h"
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

/// One call in progress. Each function's rule is a `Serve` of its deal, which returns its answer.
struct Call {
    const Request& request;
    const Parameters& parameters;
    PlayerRecord record{request};
    const Prices& prices = Prices::Get();

    /// A parameter that the function reads: one that is missing or of another type refuses the call.
    template <class T>
    const T& Get(deal::Param<T> param) const {
        return Parameter<T>(parameters, param.name);
    }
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

    int ShopItem(deal::Param<std::string> param) const {
        const auto& text = Get(param);
        int item = -1;
        std::from_chars(text.data(), text.data() + text.size(), item);
        return item;
    }

    deal::Amount Reward(int gems) { return {record.Credit(prices.WithDestinyBonus(gems, DestinyLevel()))}; }

    // Each function's rule, told apart by its deal.

    deal::Text Serve(deal::GetServerTimeNow /*d*/) {
        return {FormatCalendar(fmt::gmtime(SecondsOf(request.now)), "%Y:%m:%d:%H:%M:%S")};
    }

    deal::Text Serve(deal::GetServerTimestamp /*d*/) {
        return {Serve(deal::GetServerTimeNow{}).text + (record.TakeNewDay() ? ":true" : ":false")};
    }

    deal::Text Serve(deal::GetGameStartTimestamp /*d*/) {
        // A game that asks again has restarted its scene. It hasn't been away, and has counted the absence already.
        if (!TakeFirstTimeAwayTelling(request))
            return {"0"};
        const std::int64_t now = SecondsOf(request.now);
        return {std::to_string(now - std::min(now, std::max<std::int64_t>(0, record.hidden.Int64("StartStamp"))))};
    }

    deal::Accepted Serve(deal::SetGameStartTimestamp /*d*/) {
        record.hidden.Set("StartStamp", SecondsOf(request.now));
        return {true};
    }

    deal::Text Serve(deal::GetGameVersion /*d*/) { return {request.rules.gameVersion}; }

    deal::Text Serve(deal::GetGameTitleData /*d*/) {
        const ScheduledEvent event = request.rules.EventAt(request.now);
        const auto text = [](ServerTime time) {
            return FormatCalendar(fmt::gmtime(SecondsOf(time)), "%m/%d/%Y %H:%M:%S");
        };
        return {fmt::format("0_{0}_{1}_{1}%{2}%{3}", request.rules.ratePromptPower, event.id, text(event.start),
                            text(event.end))};
    }

    /// The empty text reports that the pending command was applied. "NewsletterReward" asks for that reward.
    deal::Accepted Serve(deal::SetCustomCall d) {
        const auto& command = Get(d.kCommand);
        if (command.empty()) {
            record.shown.Remove(recordkey::kCommand);
            return {true};
        }
        Require(command == "NewsletterReward", EBackendError::NotAllowed, "The game may not push that command");
        // The slot holds one command. The game asks again with every save until it has had its turn.
        if (!record.shown.Find(recordkey::kCommand).value_or("").empty())
            return {false};
        record.shown.Set(recordkey::kCommand, command);
        if (record.hidden.Int("NewsletterPaid") == 0) {
            record.hidden.Set("NewsletterPaid", 1);
            record.shown.Add(recordkey::kGemGrant, prices.newsletterGems);
        }
        return {true};
    }

    deal::Accepted Serve(deal::ValidateGemPurchase d) { return {record.Spend(Get(d.kCost))}; }

    deal::ValidateShopGoldPurchase::Answer Serve(deal::ValidateShopGoldPurchase d) {
        const GoldOffer* offer = prices.FindGoldOffer(ShopItem(d.kItem));
        if (offer && record.Spend(offer->gemCost))
            return {true, offer->gemCost, offer->multiplier};
        return {};
    }

    deal::ValidateShopPackPurchase::Answer Serve(deal::ValidateShopPackPurchase d) {
        const PackOffer* offer = prices.FindPackOffer(ShopItem(d.kItem));
        if (offer && record.Spend(offer->gemCost))
            return {true, offer->gemCost, offer->packKind};
        return {};
    }
    /// As often as the boost panel shows its gem button: once it has been hidden for the currency boosts' time, and
    /// longer for each gem boost of the day. The count fades with the minutes and starts again with a day or a run,
    /// as the game's does; the game counts every other boost too, so its buttons stay hidden at least this long.
    deal::Amount Serve(deal::FinishWatchGemAd /*d*/) {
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
                return {0};
        }
        record.hidden.Set("BoostAt", now);
        record.hidden.Set("BoostDay", DayOf(request.now));
        record.hidden.Set("BoostRun", run);
        record.hidden.Set("BoostCount", count + kBoostUnit);
        return Reward(prices.boostGems);
    }

    deal::Amount Serve(deal::RateGame d) {
        const bool earnsGems = Get(d.kRated) && record.shown.Int(recordkey::kHasRated) == 0;
        record.shown.Set(recordkey::kHasRated, 1);
        return Reward(earnsGems ? prices.ratingGems : 0);
    }

    deal::Amount Serve(deal::ClaimDailyReward d) {
        const bool isOpen = record.shown.Int(recordkey::kCanClaimDaily) == 1;
        record.shown.Set(recordkey::kCanClaimDaily, 0);
        return Reward(isOpen ? SaturatingAdd(prices.dailyGems, Get(d.kWatchedAd) ? prices.dailyGems : 0) : 0);
    }

    deal::Accepted Serve(deal::AddMegablastCount /*d*/) {
        record.shown.Add(recordkey::kMegaBlasts, 1);
        return {true};
    }

    /// A quest's level pays once in each run, whatever key the call carries.
    deal::Amount Serve(deal::ValidateQuestCompleted d) {
        const int quest = Get(d.kQuest);
        const int level = Get(d.kLevel);
        const std::vector<int>& levels = QuestLevels();
        Require(quest >= 0 && quest < static_cast<int>(levels.size()), EBackendError::InvalidRequest,
                "There is no such quest");
        Require(level >= 0 && level < levels[static_cast<std::size_t>(quest)], EBackendError::InvalidRequest,
                "The quest has no such level");
        const int run = Run();
        // The game names its run only so that a claim made before its save came in waits for it.
        const int* namedRun = d.kRun.In(parameters);
        Require(!namedRun || *namedRun <= run, EBackendError::RunNotSaved, "The run's save has not come in yet");
        const std::string claim = fmt::format("Claimed:quest-{}-{}-{}", quest, level, run);
        if (record.hidden.Find(claim))
            return {0};
        record.hidden.Set(claim, 1);
        return Reward(prices.QuestGems(level));
    }

    deal::Text Serve(deal::GetPlayerLeaderboardStat /*d*/) {
        return {fmt::format("{}_{}", CurrentPoints(request), record.Gems())};
    }

    deal::Amount Serve(deal::AddGlobalPoint d) { return {AddPoints(request, Get(d.kPoints))}; }

    /// The rank that the game sends is not trusted: the store has the real one.
    deal::Amount Serve(deal::ValidateMonthlyReward d) {
        return {CollectSeasonReward(request, Get(d.kVersion), DestinyLevel())};
    }

    deal::Accepted Serve(deal::MarkDeletion d) {
        MarkForDeletion(request, !Get(d.kCancel));
        return {true};
    }

    /// A new account made for a device that already has a save starts from the gems of the voucher that the save
    /// kept, as TakeUpVoucher allows.
    deal::Amount Serve(deal::StartFromSave d) {
        Require(record.TakeStartFromSave(), EBackendError::NotAllowed, "Only a new account starts from a save");
        const int gems = TakeUpVoucher(request, Get(d.kVoucher));
        record.Credit(gems - record.Gems());
        return {record.Gems()};
    }

    deal::Amount Serve(deal::SpecialEventDataUpdate d) {
        return {UpdateSpecialEvent(request, Get(d.kStep), Get(d.kValue))};
    }

    deal::Amount Serve(deal::AcknowledgeGrants d) { return {server::AcknowledgeGrants(request, Get(d.kKeys))}; }

    deal::Text Serve(deal::GetUnacknowledgedGrants /*d*/) { return {UnacknowledgedGrants(request)}; }
};

} // namespace

FunctionResult CallCloudFunction(const Request& request, const std::string& name, const Parameters& parameters) {
    std::optional<FunctionResult> result;
    const bool isKnown = deal::Deals::Visit(name, [&]<class D>() {
        Call call{request, parameters};
        call.record.BeginDay();
        const auto serve = [&] { return FunctionResult{call.Serve(D{}).Write()}; };
        result = deal::IsGrant<D>(parameters) ? ServeGrantOnce(request, name, parameters, serve) : serve();
    });
    Require(isKnown, EBackendError::NotFound, "There is no such function");
    return std::move(*result);
}

} // namespace ff::server
