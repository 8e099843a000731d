// The cloud calls that validate spending and grant rewards.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "core/events/AccountEvents.h"
#include "core/events/RewardEvents.h"
#include "core/manager/CGameManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/Prices.h"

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
    /// It charges or grants what the local save must keep, so it waits while the game can't save.
    bool keepsGoods = true;
};

RequestId NextRequestId() {
    static RequestId last = kNoRequest;
    return ++last;
}

template <class Record>
RequestId Send(const Call<Record>& call) {
    if (!PlayFabLogin::PlayerLoginIsValid())
        return kNoRequest;
    const RequestId id = NextRequestId();
    const auto raise = [id](std::optional<Record> record) {
        if (!record)
            return;
        record->m_RequestId = id;
        CEventManager::QueueEvent(std::move(*record));
    };
    if (call.keepsGoods && !CGameManager::CanSave()) {
        // Nothing is paid or ticked off that would be lost. The caller listens once this returns.
        Log::Warning("{} is not sent: the game can't save what it brings", call.name);
        Engine::Post([raise, record = call.onError] { raise(record); });
        return id;
    }
    if (call.showsOverlay)
        UpdatingServerScreen::OpenScreen();
    Log::Info("{}: {:.2f}", call.name, Time::SinceSceneLoad());

    Reply<FunctionResult> reply = MakeTextReply({
        .onText = [raise, read = call.read](const std::string& text) { raise(read(text)); },
        .onEmpty = [raise, record = call.onEmpty] { raise(record); },
        .onError = [raise, record = call.onError] { raise(record); },
        .onEnd = call.showsOverlay ? &UpdatingServerScreen::CloseScreen : nullptr,
    });
    if (call.isScript)
        Backend().RunScript(call.name, call.parameters, std::move(reply));
    else
        Backend().CallFunction(call.name, call.parameters, std::move(reply));
    return id;
}

/// A call that is answered with one whole number.
template <class Record>
Call<Record> NumberCall(const char* name, Parameters parameters) {
    return {name, std::move(parameters), [](const std::string& text) { return Record(true, IntOrZero(text)); },
            Record(false, 0)};
}

/// A gem-shop purchase, answered with "cost_goods". Goods below `leastGoods` are a refusal, as is any other text.
template <class Record>
Call<Record> PurchaseCall(const char* name, EShopItem item, int leastGoods) {
    const int noGoods = leastGoods - 1;
    const auto read = [=](const std::string& text) {
        const auto parts = SplitText(text, '_');
        const std::optional<int> cost = ParseInt(parts[0]);
        const int goods = parts.Count() > 1 ? ParseInt(parts[1]).value_or(noGoods) : noGoods;
        return cost && goods >= leastGoods ? Record(true, true, *cost, goods) : Record(true, false, 0, noGoods);
    };
    return {name, {{"IAPIndex", std::to_string(static_cast<int>(item))}}, read, Record(false, false, 0, noGoods)};
}

/// A spend that is answered with "True" when it is accepted.
template <class Record>
Call<Record> SpendCall(const char* name, int cost) {
    return {name,
            {{"cost", cost}},
            [cost](const std::string& text) { return Record(true, text == "True", cost); },
            Record(false, false, 0)};
}

/// The server scales its gem rewards with this power.
Parameters WithDestinyLevel(Parameters parameters) {
    parameters["DestinyLevel"] = CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGem];
    return parameters;
}

} // namespace

RequestId PlayFabLogin::Server_ValidateGemPurchase(int gemCost) {
    TestConnectionValid();
    return Send(SpendCall<CFabEvent_ValidateGemPurchaseCallback>("ValidateGemPurchase", gemCost));
}

RequestId PlayFabLogin::Server_ValidateShopGoldPurchase(EShopItem item) {
    TestConnectionValid();
    return Send(PurchaseCall<CFabEvent_ValidateShopGoldPurchaseCallback>("ValidateShopGoldPurchase", item, 1));
}

RequestId PlayFabLogin::Server_ValidateShopPackPurchase(EShopItem item) {
    TestConnectionValid();
    return Send(PurchaseCall<CFabEvent_ValidateShopPackPurchaseCallback>("ValidateShopPackPurchase", item, 0));
}

RequestId PlayFabLogin::Server_FinishWatchGemAd() {
    using Record = CFabEvent_ValidateGemPurchaseCallback;
    TestConnectionValid();
    return Send<Record>({"FinishWatchGemAd", WithDestinyLevel({}),
                         [](const std::string& text) { return Record(true, true, IntOrZero(text)); },
                         Record(false, false, 0)});
}

RequestId PlayFabLogin::Server_RateGame(bool isRateGame) {
    return Send(NumberCall<CFabEvent_ServerRateGameCallback>("RateGame", WithDestinyLevel({{"addGem", isRateGame}})));
}

RequestId PlayFabLogin::Server_ClaimDailyReward(bool isWatchAd) {
    auto call = NumberCall<CFabEvent_ServerClaimDailyRewardCallback>("ClaimDailyReward",
                                                                     WithDestinyLevel({{"watchAd", isWatchAd}}));
    call.onEmpty = call.onError;
    return Send(call);
}

RequestId PlayFabLogin::Server_ValidateQuestCompleted(int questLevel) {
    return Send(NumberCall<CFabEvent_ServerQuestCompleteCallback>("ValidateQuestCompleted2",
                                                                  WithDestinyLevel({{"questLevel", questLevel}})));
}

RequestId PlayFabLogin::Server_ValidateMonthlyReward(int ranking, int version) {
    TestConnectionValid();
    auto call = NumberCall<CFabEvent_ValidateMonthlyRewardCallback>(
        "ValidateMonthlyReward", WithDestinyLevel({{"LastMonthRank", ranking}, {"LeaderboardVersion", version}}));
    call.onEmpty = call.onError;
    call.showsOverlay = false;
    return Send(call);
}

RequestId PlayFabLogin::Server_SpecialEventDataUpdate(int value, int index, bool showUpdatingScreen) {
    auto call = NumberCall<CFabEvent_SpecialEventUpdateCallback>("SpecialEventDataUpdate",
                                                                 {{"valueSent", value}, {"indexSent", index}});
    call.showsOverlay = showUpdatingScreen;
    const auto step = static_cast<ESpecialEventStep>(index);
    call.keepsGoods = step != ESpecialEventStep::Join && step != ESpecialEventStep::AddPoints;
    return Send(call);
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
    CallFunction("MarkDeletion", {{"cancelDelete", bCancelDelete}},
                 {.onText = [confirm](const std::string&) { confirm(); },
                  .onEmpty = confirm,
                  .onEnd = &UpdatingServerScreen::CloseScreen});
    return answer.m_RequestId;
}

RequestId PlayFabLogin::Server_ValidateGoldPurchase(int goldCost) {
    auto call = SpendCall<CFabEvent_ValidateGoldPurchaseCallback>("ValidateGoldPurchase", goldCost);
    call.isScript = true;
    return Send(call);
}

RequestId PlayFabLogin::Server_DiscordJoin() {
    using Record = CFabEvent_Server_DiscordJoinCallback;
    return Send<Record>({.name = "DiscordJoin",
                         .read = [](const std::string& text) { return Record(IntOrZero(text) == 1); },
                         .onError = Record(false),
                         .isScript = true,
                         .keepsGoods = false});
}

void PlayFabLogin::Server_AddMegablastCount() {
    CallFunction("AddMegablastCount");
}

} // namespace ff
