// The cloud calls that validate spending and grant rewards.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/GrantGoods.h"
#include "backend/calls/Grants.h"
#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "core/events/AccountEvents.h"
#include "core/events/RewardEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/Deals.h"
#include "platform/backend/Prices.h"

#include <fmt/format.h>

namespace ff {
namespace {

/// A call whose outcome is one record.
template <class Record>
struct Call {
    const char* name;
    Parameters parameters;
    std::function<Record(const std::string& text)> read;
    /// The outcome of an error, and of an answer without a value. Without one, nothing is raised.
    std::optional<Record> onError;
    std::optional<Record> onEmpty;
    bool showsOverlay = true;
    bool isScript = false;
    /// For a call that charges or pays: the key that it is kept under in the save (Grants.h). It is not sent while the
    /// game can't save.
    std::string grantKey;
};

RequestId NextRequestId() {
    static RequestId last = kNoRequest;
    return ++last;
}

// The caller's record is queued before a grant's goods are handed out, so that it hears of them before the balances
// change.
template <class Record>
RequestId Send(Call<Record> call) {
    if (!PlayFabLogin::PlayerLoginIsValid())
        return kNoRequest;
    const RequestId id = NextRequestId();
    const auto raise = [id](std::optional<Record> record) {
        if (!record)
            return;
        record->m_RequestId = id;
        CEventManager::QueueEvent(std::move(*record));
    };
    const std::string key = call.grantKey;
    if (!key.empty() && !Grants::Keep(key, call.name, call.parameters)) {
        // Nothing is paid or ticked off that would be lost. The caller listens once this returns.
        Log::Warning("{} is not sent: the game can't save what it brings", call.name);
        Engine::Post([raise, record = call.onError] { raise(record); });
        return id;
    }
    if (call.showsOverlay)
        UpdatingServerScreen::OpenScreen();
    Log::Info("{}: {:.2f}", call.name, Time::SinceSceneLoad());

    Reply<FunctionResult> reply = MakeTextReply({
        .onText =
            [raise, read = call.read, key](const std::string& text) {
                raise(read(text));
                if (!key.empty())
                    Grants::OnAnswer(key, text);
            },
        // A function that was served always answers, so this one is left to the next login too.
        .onEmpty =
            [raise, record = call.onEmpty, key] {
                raise(record);
                if (!key.empty())
                    Grants::OnFailure(key);
            },
        .onError =
            [raise, record = call.onError, key] {
                raise(record);
                if (!key.empty())
                    Grants::OnFailure(key);
            },
        .onEnd = call.showsOverlay ? &UpdatingServerScreen::CloseScreen : nullptr,
    });
    if (call.isScript)
        Backend().Call<contract::RunScript>({call.name, call.parameters}, std::move(reply));
    else
        Backend().Call<contract::CallFunction>({call.name, call.parameters}, std::move(reply));
    return id;
}

/// A call of a cloud function that is answered with one whole number.
template <class Record, class D>
Call<Record> NumberCall(D /*d*/, Parameters parameters) {
    return {D::kName.data(), std::move(parameters),
            [](const std::string& text) { return Record(true, D::Answer::Read(text).amount); }, Record(false, 0)};
}

/// A gem-shop purchase, answered with "cost_goods".
template <class Record, class D>
Call<Record> PurchaseCall(D d, EShopItem item) {
    constexpr int kNoGoods = D::Answer::kNoGoods;
    const auto read = [](const std::string& text) {
        const auto paid = D::Answer::Read(text);
        return Record(true, paid.isAccepted, paid.gems, paid.goods);
    };
    return {
        D::kName.data(), {d.kItem(std::to_string(static_cast<int>(item)))}, read, Record(false, false, 0, kNoGoods)};
}

/// A spend that is answered with "True" when it is accepted.
template <class Record>
Call<Record> SpendCall(const char* name, deal::Param<int> costParameter, int cost) {
    return {name,
            {costParameter(cost)},
            [cost](const std::string& text) { return Record(true, deal::Accepted::Read(text).isAccepted, cost); },
            Record(false, false, 0)};
}

/// The server scales its gem rewards with this power.
Parameters WithDestinyLevel(Parameters parameters) {
    parameters.insert_or_assign(deal::kDestinyLevel.name, CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGem]);
    return parameters;
}

/// A call with the parameters that name its goods, under `key`.
template <class Record>
Call<Record> Granting(Call<Record> call, std::string key, Parameters goods = {}) {
    call.parameters.merge(goods);
    call.grantKey = std::move(key);
    return call;
}

/// The server's day, which names a daily reward: as of the last new day, or else of the login.
int ServerDay() {
    const UtcTime known = std::max(GameLife::m_LoginTime, CPlayerData::m_LoginServerTime.value_or(UtcTime()));
    return static_cast<int>(std::chrono::floor<std::chrono::days>(known).time_since_epoch().count());
}

/// Names one run of a special event: its kind, and the digits of its dates as the title data gives them.
std::string EventName() {
    constexpr std::size_t kLongest = 32;
    std::string digits;
    for (const char character : PlayFabLogin::m_SpecialEventDataString)
        if (character >= '0' && character <= '9' && digits.size() < kLongest)
            digits += character;
    return fmt::format("{}{}-{}", deal::SpecialEventDataUpdate::kKey, CPlayerData::m_CurrentSpecialEventIndex, digits);
}

} // namespace

RequestId PlayFabLogin::Server_ValidateGemPurchase(int gemCost, EUpgradeType upgrade, int upgradeIndex, int fameCost) {
    TestConnectionValid();
    using D = deal::ValidateGemPurchase;
    return Send(Granting(SpendCall<CFabEvent_ValidateGemPurchaseCallback>(D::kName.data(), D::kCost, gemCost),
                         Grants::NewKey(D::kKey), GrantGoods::Upgrade(upgrade, upgradeIndex, fameCost)));
}

RequestId PlayFabLogin::Server_ValidateShopGoldPurchase(EShopItem item, const BigNumberValue& coins) {
    TestConnectionValid();
    using D = deal::ValidateShopGoldPurchase;
    return Send(Granting(PurchaseCall<CFabEvent_ValidateShopGoldPurchaseCallback>(D{}, item), Grants::NewKey(D::kKey),
                         GrantGoods::Coins(coins)));
}

RequestId PlayFabLogin::Server_ValidateShopPackPurchase(EShopItem item) {
    TestConnectionValid();
    using D = deal::ValidateShopPackPurchase;
    return Send(Granting(PurchaseCall<CFabEvent_ValidateShopPackPurchaseCallback>(D{}, item), Grants::NewKey(D::kKey)));
}

RequestId PlayFabLogin::Server_FinishWatchGemAd() {
    using Record = CFabEvent_ValidateGemPurchaseCallback;
    using D = deal::FinishWatchGemAd;
    TestConnectionValid();
    return Send(
        Granting<Record>({D::kName.data(), WithDestinyLevel({}),
                          [](const std::string& text) { return Record(true, true, D::Answer::Read(text).amount); },
                          Record(false, false, 0)},
                         Grants::NewKey(D::kKey)));
}

RequestId PlayFabLogin::Server_RateGame(bool isRateGame) {
    using D = deal::RateGame;
    return Send(Granting(NumberCall<CFabEvent_ServerRateGameCallback>(D{}, WithDestinyLevel({D::kRated(isRateGame)})),
                         Grants::NewKey(D::kKey)));
}

RequestId PlayFabLogin::Server_ClaimDailyReward(bool isWatchAd) {
    using D = deal::ClaimDailyReward;
    auto call = NumberCall<CFabEvent_ServerClaimDailyRewardCallback>(D{}, WithDestinyLevel({D::kWatchedAd(isWatchAd)}));
    call.onEmpty = call.onError;
    return Send(Granting(call, deal::ClaimKey<D>(ServerDay())));
}

// A reborn starts every quest again, so a level is claimed once in each run.
RequestId PlayFabLogin::Server_ValidateQuestCompleted(int questLevel, EQuestType quest) {
    using D = deal::ValidateQuestCompleted;
    const int run = CPlayerData::m_RebornCount;
    return Send(
        Granting(NumberCall<CFabEvent_ServerQuestCompleteCallback>(D{}, WithDestinyLevel({D::kLevel(questLevel)})),
                 deal::ClaimKey<D>(static_cast<int>(quest), questLevel, run), GrantGoods::Quest(quest, run)));
}

RequestId PlayFabLogin::Server_ValidateMonthlyReward(int ranking, int version, EMonsterType champion) {
    TestConnectionValid();
    using D = deal::ValidateMonthlyReward;
    auto call = NumberCall<CFabEvent_ValidateMonthlyRewardCallback>(
        D{}, WithDestinyLevel({D::kRank(ranking), D::kVersion(version)}));
    call.onEmpty = call.onError;
    call.showsOverlay = false;
    return Send(Granting(call, deal::ClaimKey<D>(version), GrantGoods::Champion(champion)));
}

// Joining and points are bookkeeping. A claim is named by the milestone that it claims, which is the next.
RequestId PlayFabLogin::Server_SpecialEventDataUpdate(int value, int index, bool showUpdatingScreen) {
    using D = deal::SpecialEventDataUpdate;
    auto call = NumberCall<CFabEvent_SpecialEventUpdateCallback>(D{}, {D::kValue(value), D::kStep(index)});
    call.showsOverlay = showUpdatingScreen;
    if (!deal::IsGrant<D>(call.parameters))
        return Send(call);
    const auto step = static_cast<ESpecialEventStep>(index);
    const int milestone = CPlayerData::m_EventPoint2;
    const std::string key =
        step == ESpecialEventStep::Finish ? EventName() + "-end" : fmt::format("{}-{}", EventName(), milestone);
    return Send(Granting(call, key, GrantGoods::EventStep(CPlayerData::m_CurrentSpecialEventIndex, milestone)));
}

RequestId PlayFabLogin::Server_MarkDeletion(bool bCancelDelete) {
    if (!PlayerLoginIsValid())
        return kNoRequest;
    UpdatingServerScreen::OpenScreen();
    CFabEvent_Server_DeleteAccountCallback answer(bCancelDelete);
    answer.m_RequestId = NextRequestId();
    const auto confirm = [answer] {
        CEventManager::QueueEvent(answer);
        CPlayerData::m_IsDeletingAccount = !answer.m_IsCancelDelete;
    };
    using D = deal::MarkDeletion;
    CallFunction(std::string(D::kName), {D::kCancel(bCancelDelete)},
                 {.onText = [confirm](const std::string&) { confirm(); },
                  .onEmpty = confirm,
                  .onEnd = &UpdatingServerScreen::CloseScreen});
    return answer.m_RequestId;
}

RequestId PlayFabLogin::Server_ValidateGoldPurchase(int goldCost) {
    auto call = SpendCall<CFabEvent_ValidateGoldPurchaseCallback>("ValidateGoldPurchase", {"cost"}, goldCost);
    call.isScript = true;
    return Send(call);
}

RequestId PlayFabLogin::Server_DiscordJoin() {
    using Record = CFabEvent_Server_DiscordJoinCallback;
    return Send<Record>({.name = "DiscordJoin",
                         .read = [](const std::string& text) { return Record(IntOrZero(text) == 1); },
                         .onError = Record(false),
                         .isScript = true});
}

void PlayFabLogin::Server_AddMegablastCount() {
    CallFunction(std::string(deal::AddMegablastCount::kName));
}

} // namespace ff
