#include "server/rules/CloudFunctions.h"

#include "platform/Numeric.h"
#include "platform/backend/Grants.h"
#include "platform/backend/Prices.h"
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
#include <set>

namespace ff::server {
namespace {

/// One call in progress. Each function is a member that returns its answer's text.
struct Call {
    const Request& request;
    const Parameters& parameters;
    PlayerRecord record{request};
    const Prices& prices = Prices::Get();

    int Number(const char* name) const { return Parameter<int>(parameters, name); }
    bool Flag(const char* name) const { return Parameter<bool>(parameters, name); }
    int DestinyLevel() const { return std::clamp(Number("DestinyLevel"), 0, request.rules.maxDestinyLevel); }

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

    std::string FinishWatchGemAd() { return Reward(prices.boostGems); }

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

    std::string ValidateQuestCompleted() { return Reward(prices.QuestGems(Number("questLevel"))); }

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
