#include "host/backend/ContractClient.h"

#include "platform/Application.h"
#include "platform/Service.h"
#include "platform/device/Device.h"
#include "server/contract/Codec.h"
#include "server/rules/SecureRandom.h"

namespace ff::host {

namespace op = contract;
using contract::WireAnswer;
using contract::WireRequest;

namespace {

constexpr std::size_t kLaunchBytes = 16;

template <class Result>
void Deliver(const Reply<Result>& reply, const contract::Outcome<Result>& outcome) {
    if (outcome.error && reply.onError)
        reply.onError(outcome.error);
    else if (!outcome.error && reply.onResult)
        reply.onResult(outcome.result);
}

/// The device that holds the play lease while it plays, when the host has told which device the game runs on.
std::optional<op::PlayDevice> ThisDevice() {
    const Device* device = Service<Device>::Find();
    if (device == nullptr || device->uniqueId.empty())
        return std::nullopt;
    const char* kind = Application::m_IsPage                               ? "browser"
                       : Application::m_DeviceKind == EDeviceKind::Desktop ? "desktop"
                       : Application::m_DeviceKind == EDeviceKind::Ios     ? "ios"
                                                                           : "android";
    return op::PlayDevice{device->uniqueId, kind};
}

} // namespace

ContractClient::ContractClient() : m_Launch(server::SecureRandomHex(kLaunchBytes)) {}

template <class Op>
void ContractClient::Send(const typename Op::Params& params, Reply<typename Op::Result> reply, std::string label) {
    if (label.empty())
        label = Op::kName;
    WireRequest request{std::string(Op::kName), label, contract::Write(params),
                        Op::kNeedsTicket ? m_Ticket : std::string(), Op::kIsRead};
    Exchange(std::move(request), Op::kNeedsTicket,
             [reply = std::move(reply), label = std::move(label)](const WireAnswer& answer) {
                 Deliver(reply, contract::ReadAnswer<Op>(answer, label));
             });
}

void ContractClient::Exchange(WireRequest request, bool needsTicket, OnAnswer onAnswer) {
    WireRequest again = request;
    Transmit(std::move(request), [this, needsTicket, again = std::move(again), onAnswer = std::move(onAnswer),
                                  sender = m_PlayerId](WireAnswer answer) mutable {
        if (!needsTicket || answer.status != BackendError::kStatusNotLoggedIn || sender.empty()) {
            onAnswer(std::move(answer));
            return;
        }
        const std::string stale = again.ticket;
        Renew(stale, [this, again = std::move(again), onAnswer = std::move(onAnswer), answer = std::move(answer),
                      sender](bool isRenewed) mutable {
            // Only once, and only for whoever sent it.
            if (!isRenewed || m_PlayerId != sender) {
                onAnswer(std::move(answer));
                return;
            }
            again.ticket = m_Ticket;
            Transmit(std::move(again), std::move(onAnswer));
        });
    });
}

void ContractClient::Renew(const std::string& stale, OnRenewed onRenewed) {
    if (!m_Ticket.empty() && m_Ticket != stale) {
        onRenewed(true);
        return;
    }
    if (!m_LastLogin) {
        onRenewed(false);
        return;
    }
    m_AwaitingRenewal.push_back(std::move(onRenewed));
    if (m_IsRenewing)
        return;
    m_IsRenewing = true;
    const std::string player = m_PlayerId;
    WireRequest login{
        std::string(op::Login::kName), std::string(op::Login::kName), contract::Write(*m_LastLogin), {}, false};
    Transmit(std::move(login), [this, player](const WireAnswer& answer) {
        const auto outcome = contract::ReadAnswer<op::Login>(answer, op::Login::kName);
        // The identity may have moved to another account since, and that is no renewal.
        const bool isRenewed = outcome.result && outcome.result->login.playerId == player && m_PlayerId == player;
        if (isRenewed)
            m_Ticket = outcome.result->ticket;
        FinishRenewal(isRenewed);
    });
}

void ContractClient::FinishRenewal(bool isRenewed) {
    m_IsRenewing = false;
    for (const OnRenewed& onRenewed : std::exchange(m_AwaitingRenewal, {}))
        onRenewed(isRenewed);
}

void ContractClient::Login(const std::string& titleId, const Identity& identity, bool createAccount,
                           Reply<LoginResult> reply) {
    op::Login::Params params{titleId, identity, createAccount, m_Launch, ThisDevice()};
    Send<op::Login>(params, {[this, params, reply](std::shared_ptr<const op::TicketedLogin> result) mutable {
                                 if (result) {
                                     m_Ticket = result->ticket;
                                     m_PlayerId = result->login.playerId;
                                     // A renewal finds the account, and never makes one.
                                     params.createAccount = false;
                                     m_LastLogin = std::move(params);
                                 }
                                 if (reply.onResult)
                                     reply.onResult(result ? std::make_shared<LoginResult>(result->login) : nullptr);
                             },
                             reply.onError});
}

void ContractClient::Link(const Identity& identity, bool force, Reply<Done> reply) {
    Send<op::Link>({identity, force}, std::move(reply));
}

void ContractClient::ForgetCredentials() {
    m_Ticket.clear();
    m_PlayerId.clear();
    m_LastLogin.reset();
}

void ContractClient::GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) {
    Send<op::GetAccountInfo>({playerId}, std::move(reply));
}

void ContractClient::FindAccount(const std::string& displayName, Reply<AccountInfo> reply) {
    Send<op::FindAccount>({displayName}, std::move(reply));
}

void ContractClient::GetProfile(const std::string& playerId, Reply<PlayerProfile> reply) {
    Send<op::GetProfile>({playerId}, std::move(reply));
}

void ContractClient::SetDisplayName(const std::string& name, Reply<Done> reply) {
    Send<op::SetDisplayName>({name}, std::move(reply));
}

// Reading the record is a request of its own to the game, and so is it in the log.
void ContractClient::GetUserData(EUserData kind, const std::string& playerId, const Strings& keys,
                                 Reply<UserDataResult> reply) {
    Send<op::GetUserData>({kind, playerId, keys}, std::move(reply),
                          kind == EUserData::ReadOnly ? "GetUserReadOnlyData" : "GetUserData");
}

void ContractClient::UpdateUserData(const KeyValues& values, Reply<Done> reply) {
    Send<op::UpdateUserData>({values}, std::move(reply));
}

void ContractClient::SaveCloudCopy(const CloudUpload& upload, Reply<CloudCopy> reply) {
    Send<op::SaveCloudCopy>(upload, std::move(reply));
}

void ContractClient::SwapCloudCopy(Reply<CloudCopy> reply) {
    Send<op::SwapCloudCopy>({}, std::move(reply));
}

void ContractClient::Lease(ELeaseAction action, Reply<PlayLease> reply) {
    Send<op::Lease>({action}, std::move(reply));
}

void ContractClient::RemoveUserData(const Strings& keys, Reply<Done> reply) {
    Send<op::RemoveUserData>({keys}, std::move(reply));
}

void ContractClient::CallFunction(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) {
    Send<op::CallFunction>({name, parameters}, std::move(reply), name);
}

void ContractClient::RunScript(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) {
    Send<op::RunScript>({name, parameters}, std::move(reply), name);
}

void ContractClient::GetLeaderboard(const std::string& statistic, std::optional<int> version, int maxEntries,
                                    Reply<LeaderboardResult> reply) {
    Send<op::GetLeaderboard>({statistic, version, maxEntries}, std::move(reply));
}

void ContractClient::GetTitleNews(Reply<TitleNewsResult> reply) {
    Send<op::GetTitleNews>({}, std::move(reply));
}

void ContractClient::GetPlayerTags(const std::string& playerId, Reply<PlayerTagsResult> reply) {
    Send<op::GetPlayerTags>({playerId}, std::move(reply));
}

void ContractClient::GetFriends(Reply<FriendListResult> reply) {
    Send<op::GetFriends>({}, std::move(reply));
}

void ContractClient::RemoveFriend(const std::string& friendId, Reply<Done> reply) {
    Send<op::RemoveFriend>({friendId}, std::move(reply));
}

void ContractClient::SetFriendTags(const std::string& friendId, const Strings& tags, Reply<Done> reply) {
    Send<op::SetFriendTags>({friendId, tags}, std::move(reply));
}

void ContractClient::CreateSharedGroup(const std::string& groupId, Reply<CreateSharedGroupResult> reply) {
    Send<op::CreateSharedGroup>({groupId}, std::move(reply));
}

void ContractClient::AddSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) {
    Send<op::AddSharedGroupMembers>({groupId, playerIds}, std::move(reply));
}

void ContractClient::RemoveSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) {
    Send<op::RemoveSharedGroupMembers>({groupId, playerIds}, std::move(reply));
}

void ContractClient::UpdateSharedGroupData(const std::string& groupId, const KeyValues& values, Reply<Done> reply) {
    Send<op::UpdateSharedGroupData>({groupId, values}, std::move(reply));
}

void ContractClient::GetSharedGroupData(const std::string& groupId, Reply<SharedGroupDataResult> reply) {
    Send<op::GetSharedGroupData>({groupId}, std::move(reply));
}

void ContractClient::ListGuilds(Reply<GuildListResult> reply) {
    Send<op::ListGuilds>({}, std::move(reply));
}

void ContractClient::CreateGuild(const std::string& name, Reply<GuildInfo> reply) {
    Send<op::CreateGuild>({name}, std::move(reply));
}

void ContractClient::DeleteGuild(const EntityKey& guild, Reply<Done> reply) {
    Send<op::DeleteGuild>({guild}, std::move(reply));
}

void ContractClient::ChangeGuild(EGuildAction action, const EntityKey& guild, const EntityKey& member,
                                 Reply<Done> reply) {
    Send<op::ChangeGuild>({action, guild, member}, std::move(reply));
}

} // namespace ff::host
