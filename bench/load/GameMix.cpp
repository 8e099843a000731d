#include "load/GameMix.h"

#include "server/contract/Codec.h"

#include <fmt/format.h>

namespace ff::load {
namespace {

using namespace contract;

/// Rounds of play in one launch, each ended by a save.
constexpr int kRoundsPerVisit = 3;
/// The cloud copy's keys, written ten at a time.
constexpr int kSavedKeys = 55;
constexpr std::size_t kKeysPerWrite = BackendClient::kMaxKeysPerUpdate;
constexpr int kSavedValueBytes = 120;

template <class Op>
Call Make(const typename Op::Params& params) {
    return {std::string(Op::kName), Write(params)};
}

Call Function(const char* name, Parameters parameters = {}) {
    parameters.emplace("DestinyLevel", 0);
    return Make<contract::CallFunction>({name, std::move(parameters)});
}

} // namespace

Call GameLogin(int player, int visit) {
    return Make<Login>({"", Identity{EIdentityKind::AndroidDevice, fmt::format("load-{}", player)}, true,
                        fmt::format("launch-{}-{}", player, visit)});
}

Visit GamePlay(int player, int visit, const std::string& loginAnswer) {
    const TicketedLogin login = Read<TicketedLogin>(loginAnswer, true);
    const std::string& self = login.login.playerId;
    Visit plan{login.ticket, {}};
    auto& calls = plan.calls;

    // The loading gate, as a launch asks it.
    for (const char* name : {"GetServerTimeNow", "GetGameStartTimestamp", "GetServerTimestamp",
                             "GetPlayerLeaderboardStat", "GetGameVersion", "GetGameTitleData"})
        calls.push_back(Function(name));
    calls.push_back(Make<GetUserData>({EUserData::ReadOnly, self, {"GemAmount", "CustomGemAdd", "CustomCall"}}));
    calls.push_back(Make<GetAccountInfo>({self}));
    calls.push_back(Make<GetProfile>({self}));
    calls.push_back(Make<GetTitleNews>({}));
    calls.push_back(Make<GetUserData>({EUserData::Writable, self, {"GameVersion", "m_CoinValue", "FinishTutorial"}}));

    for (int round = 0; round < kRoundsPerVisit; ++round) {
        // A save's cloud copy, and the stamp and points that go with it.
        KeyValues values;
        for (int key = 0; key < kSavedKeys; ++key) {
            values[fmt::format("m_Saved{}", key)] = std::string(kSavedValueBytes, static_cast<char>('a' + round));
            if (values.size() == kKeysPerWrite || key + 1 == kSavedKeys)
                calls.push_back(Make<UpdateUserData>({std::exchange(values, {})}));
        }
        calls.push_back(Function("SetGameStartTimestamp"));
        // Each grant has a key of its own, as the game makes one for each purchase.
        const std::string key = fmt::format("{}-{}-{}", player, visit, round);
        calls.push_back(Function("AddGlobalPoint", {{"addAmount", 1 + player % 7}, {"grantKey", "points-" + key}}));
        calls.push_back(Make<GetLeaderboard>({"GlobalPoint", std::nullopt, 100}));
        calls.push_back(Function("ValidateGemPurchase", {{"cost", 0}, {"grantKey", "buy-" + key}}));
    }
    return plan;
}

} // namespace ff::load
