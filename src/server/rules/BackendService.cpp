#include "server/rules/BackendService.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "server/contract/Codec.h"
#include "server/rules/Accounts.h"
#include "server/rules/CloudCopies.h"
#include "server/rules/CloudFunctions.h"
#include "server/rules/Guilds.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/News.h"
#include "server/rules/PlayLease.h"
#include "server/rules/PlayerData.h"
#include "server/rules/ProfilePasswords.h"
#include "server/rules/Sessions.h"
#include "server/rules/Social.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace ff::server {
namespace {

namespace op = contract;
using contract::WireAnswer;
using contract::WireCall;

constexpr int kSuccess = 200;
/// A store that failed is tried again this much later, by when a lock has gone or a connection come back.
constexpr int kStoreRetrySeconds = 1;
/// The most of a caller's own text that goes back into an error.
constexpr std::size_t kEchoedBytes = 64;

WireAnswer Failure(EBackendError code, int status, std::string message) {
    WireAnswer answer{status, contract::WriteError({code, status, std::move(message)}), std::nullopt};
    if (status == BackendError::kStatusUnavailable)
        answer.retryAfterSeconds = kStoreRetrySeconds;
    return answer;
}

bool SpeaksVersion(std::string_view text) {
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    return error == std::errc() && end == text.data() + text.size() && version >= contract::kOldestVersion &&
           version <= contract::kVersion;
}

// Each operation's rule, told apart by its parameters.

op::TicketedLogin Handle(const Request& r, const op::Login::Params& p, const ProfileCheck& check) {
    r.session.launch = p.launch;
    SetSessionDevice(r.session, p.device, p.identity);
    // A store holds one title, so the title id decides nothing here.
    LoginResult login = LogIn(r, p.identity, p.createAccount, check);
    login.lease = TakeLeaseAtLogin(r);
    const bool isProven =
        check.outcome == ProfileCheck::EOutcome::Proven || check.outcome == ProfileCheck::EOutcome::New;
    if (isProven && !r.rules.voucherSecret.empty())
        login.profileToken = ProfileToken(r.rules.voucherSecret, p.identity, check.salt);
    OpenedSession opened = OpenSession(r);
    return {login, std::move(opened.ticket), SecondsOf(opened.expires)};
}

Done Handle(const Request& r, const op::Link::Params& p, const ProfileCheck& check) {
    LinkIdentity(r, p.identity, p.force, check);
    return {};
}

AccountInfo Handle(const Request& r, const op::GetAccountInfo::Params& p) {
    return ReadAccount(r, p.playerId);
}

AccountInfo Handle(const Request& r, const op::FindAccount::Params& p) {
    return FindAccountByName(r, p.displayName);
}

PlayerProfile Handle(const Request& r, const op::GetProfile::Params& p) {
    return ReadProfile(r, p.playerId);
}

Done Handle(const Request& r, const op::SetDisplayName::Params& p) {
    RenameAccount(r, p.name);
    return {};
}

UserDataResult Handle(const Request& r, const op::GetUserData::Params& p) {
    return ReadUserData(r, p.kind, p.playerId, p.keys);
}

Done Handle(const Request& r, const op::UpdateUserData::Params& p) {
    WriteUserData(r, p.values);
    return {};
}

CloudCopy Handle(const Request& r, const CloudUpload& p) {
    return SaveCloudCopy(r, p);
}

CloudCopy Handle(const Request& r, const op::SwapCloudCopy::Params& /*p*/) {
    return SwapCloudCopy(r);
}

PlayLease Handle(const Request& r, const op::Lease::Params& p) {
    return ServeLease(r, p.action);
}

Done Handle(const Request& r, const op::RemoveUserData::Params& p) {
    EraseUserData(r, p.keys);
    return {};
}

FunctionResult Handle(const Request& r, const op::CallFunction::Params& p) {
    return CallCloudFunction(r, p.name, p.parameters);
}

FunctionResult Handle(const Request& r, const op::RunScript::Params& p) {
    return RunCloudScript(r, p.name, p.parameters);
}

LeaderboardResult Handle(const Request& r, const op::GetLeaderboard::Params& p) {
    return ReadLeaderboard(r, p.statistic, p.version, p.maxEntries);
}

TitleNewsResult Handle(const Request& r, const op::GetTitleNews::Params& /*p*/) {
    return ReadTitleNews(r);
}

PlayerTagsResult Handle(const Request& r, const op::GetPlayerTags::Params& p) {
    return ReadPlayerTags(r, p.playerId);
}

FriendListResult Handle(const Request& r, const op::GetFriends::Params& /*p*/) {
    return ReadFriends(r);
}

Done Handle(const Request& r, const op::RemoveFriend::Params& p) {
    DropFriend(r, p.friendId);
    return {};
}

Done Handle(const Request& r, const op::SetFriendTags::Params& p) {
    TagFriend(r, p.friendId, p.tags);
    return {};
}

CreateSharedGroupResult Handle(const Request& r, const op::CreateSharedGroup::Params& p) {
    CreateGroupOfCaller(r, p.groupId);
    return {p.groupId};
}

Done Handle(const Request& r, const op::AddSharedGroupMembers::Params& p) {
    AddGroupMembers(r, p.groupId, p.playerIds);
    return {};
}

Done Handle(const Request& r, const op::RemoveSharedGroupMembers::Params& p) {
    RemoveGroupMembers(r, p.groupId, p.playerIds);
    return {};
}

Done Handle(const Request& r, const op::UpdateSharedGroupData::Params& p) {
    WriteGroupData(r, p.groupId, p.values);
    return {};
}

SharedGroupDataResult Handle(const Request& r, const op::GetSharedGroupData::Params& p) {
    return ReadGroup(r, p.groupId);
}

GuildListResult Handle(const Request& r, const op::ListGuilds::Params& /*p*/) {
    return ReadGuildsOfCaller(r);
}

GuildInfo Handle(const Request& r, const op::CreateGuild::Params& p) {
    return FoundGuild(r, p.name);
}

Done Handle(const Request& r, const op::DeleteGuild::Params& p) {
    DisbandGuild(r, p.guild);
    return {};
}

Done Handle(const Request& r, const op::ChangeGuild::Params& p) {
    ChangeGuildMember(r, p.action, p.guild, p.member);
    return {};
}

/// Reads run beside each other and beside changes. A read of one's own record is no read to the store: it begins the
/// day, renews the voucher and clears what has passed.
template <class Op>
EAccess AccessOf(const typename Op::Params& params) {
    if constexpr (std::is_same_v<Op, op::GetUserData>)
        return params.kind == EUserData::ReadOnly ? EAccess::Change : EAccess::Read;
    else
        return Op::kIsRead ? EAccess::Read : EAccess::Change;
}

/// A cloud call is known by the function or script that it runs.
template <class Params>
std::string LabelOf(std::string_view operation, const Params& params) {
    if constexpr (std::is_same_v<Params, op::CallFunction::Params> || std::is_same_v<Params, op::RunScript::Params>)
        return params.name.substr(0, kEchoedBytes);
    else
        return std::string(operation);
}

} // namespace

BackendService::BackendService(BackendRules rules, std::string storeName, const PasswordHasher* hasher)
    : m_Rules(std::move(rules)), m_StoreName(std::move(storeName)), m_Hasher(hasher) {}

WireAnswer BackendService::Serve(Store& store, const WireCall& call) const {
    return Serve([&store]() -> Store& { return store; }, call);
}

WireAnswer BackendService::Serve(const StoreSource& store, const WireCall& call) const {
    using Server = WireAnswer (BackendService::*)(const StoreSource&, const WireCall&) const;
    static const auto kServers = [] {
        std::map<std::string_view, Server> servers;
        contract::Operations::ForEach([&]<class Op>() { servers.emplace(Op::kName, &BackendService::ServeAs<Op>); });
        return servers;
    }();

    if (!SpeaksVersion(call.clientVersion)) {
        return Failure(EBackendError::InvalidRequest, BackendError::kStatusTooOld,
                       fmt::format("The backend speaks the contract from version {} to {}, not '{}': update the game",
                                   contract::kOldestVersion, contract::kVersion,
                                   call.clientVersion.substr(0, kEchoedBytes)));
    }
    const auto found = kServers.find(call.operation);
    if (found == kServers.end()) {
        return Failure(EBackendError::NotFound, BackendError::kStatusNotFound,
                       fmt::format("There is no operation '{}'", call.operation.substr(0, kEchoedBytes)));
    }
    try {
        return (this->*found->second)(store, call);
    } catch (const std::exception& error) {
        // Reading the call went wrong in a way that the contract doesn't foresee, such as running out of memory.
        Log::Error("The backend went wrong while reading a call of {}: {}", call.operation, error.what());
        return Failure(EBackendError::ServerFault, BackendError::kStatusFault,
                       fmt::format("{}: the backend went wrong", call.operation));
    }
}

template <class Op>
WireAnswer BackendService::ServeAs(const StoreSource& store, const WireCall& call) const {
    typename Op::Params params;
    try {
        params = contract::Read<typename Op::Params>(call.body);
    } catch (const contract::ContractError& error) {
        return Failure(EBackendError::InvalidRequest, BackendError::kStatusRefused,
                       fmt::format("{}: {}", Op::kName, error.what()));
    }
    if constexpr (std::is_same_v<Op, op::Login> || std::is_same_v<Op, op::Link>) {
        ProfileCheck check;
        if (std::optional<WireAnswer> refused = CheckProfile(store, call, Op::kNeedsTicket, params.identity, check))
            return std::move(*refused);
        if constexpr (std::is_same_v<Op, op::Login>) {
            // The new ticket is counted with the player's others from its first call.
            op::TicketedLogin opened;
            WireAnswer answer = Transact(store, LabelOf(Op::kName, params), EAccess::Change, false, false, call.ticket,
                                         [&](const Request& request) {
                                             opened = Handle(request, params, check);
                                             return contract::Write(opened);
                                         });
            if (answer.status == kSuccess) {
                answer.playerId = opened.login.playerId;
                answer.issuedTicket = opened.ticket;
            }
            return answer;
        } else {
            return Transact(store, LabelOf(Op::kName, params), EAccess::Change, Op::kNeedsTicket, Op::kNeedsLease,
                            call.ticket,
                            [&](const Request& request) { return contract::Write(Handle(request, params, check)); });
        }
    } else {
        return Transact(store, LabelOf(Op::kName, params), AccessOf<Op>(params), Op::kNeedsTicket, Op::kNeedsLease,
                        call.ticket,
                        [&params](const Request& request) { return contract::Write(Handle(request, params)); });
    }
}

std::optional<WireAnswer> BackendService::CheckProfile(const StoreSource& store, const WireCall& call, bool needsTicket,
                                                       const Identity& identity, ProfileCheck& check) const {
    if (!IsGameService(identity.kind) || m_Rules.takesProfilesOnTrust)
        return std::nullopt;
    if (identity.proof.password.empty() && !identity.proof.token.empty()) {
        WireAnswer read = Transact(store, call.operation, EAccess::Read, needsTicket, false, call.ticket,
                                   [&](const Request& request) {
                                       check = CheckProfileToken(request, identity, m_Rules.voucherSecret);
                                       return std::string();
                                   });
        return read.status == kSuccess ? std::nullopt : std::optional(std::move(read));
    }
    KeptPassword kept;
    WireAnswer counted =
        Transact(store, call.operation, EAccess::Change, needsTicket, false, call.ticket, [&](const Request& request) {
            Require(m_Hasher != nullptr, EBackendError::NotAllowed, "This backend can't check a profile's password");
            kept = CountPasswordTry(request, identity, call.address);
            return std::string();
        });
    if (counted.status != kSuccess)
        return counted;
    try {
        check = CheckPassword(*m_Hasher, identity, kept);
    } catch (const std::exception& error) {
        Log::Error("The backend couldn't hash a profile's password: {}", error.what());
        return Failure(EBackendError::ServerFault, BackendError::kStatusFault,
                       call.operation + ": the backend went wrong");
    }
    return std::nullopt;
}

WireAnswer BackendService::Transact(const StoreSource& source, const std::string& label, EAccess access,
                                    bool needsTicket, bool needsLease, const std::string& ticket,
                                    const Work& work) const {
    // Whom the ticket belongs to, once the store has said so, whatever becomes of the call.
    std::string owner;
    WireAnswer answer = Transact(source, label, access, needsTicket, needsLease, ticket, work, owner);
    answer.playerId = std::move(owner);
    return answer;
}

WireAnswer BackendService::Transact(const StoreSource& source, const std::string& label, EAccess access,
                                    bool needsTicket, bool needsLease, const std::string& ticket, const Work& work,
                                    std::string& owner) const {
    try {
        Store& store = source();
        const ServerTime now = std::chrono::floor<std::chrono::seconds>(WallClock::Now());
        std::string body;
        // A call that collided with another on a shared store is served again from its start.
        RunTransaction(store, access, [&] {
            Session session;
            if (needsTicket) {
                std::optional<Session> found = FindSession(store, ticket, now);
                Require(found.has_value(), EBackendError::NotLoggedIn, "Not logged in, or the login has expired");
                session = std::move(*found);
                owner = session.playerId;
                HoldPlayer(store, session.playerId);
                // In the same transaction as the change, so that a lease taken meanwhile by another device is seen.
                if (needsLease)
                    RequireLease(store, session);
            }
            // Whether the call changed anything matters to a read, and to a change only when the disk is nearly full:
            // asking waits for what the call gathered to be written, which otherwise may go with the commit.
            const bool mustNotChange = access == EAccess::Read || store.FreeBytes() < m_Rules.keptFreeBytes;
            const std::int64_t changesBefore = mustNotChange ? store.TotalChanges() : 0;
            try {
                body = work({store, m_Rules, session, now});
            } catch (const Refusal&) {
                // A lease that another device took refuses the call first, whatever else was wrong with it.
                store.SettleChecks();
                throw;
            }
            if (mustNotChange && store.TotalChanges() != changesBefore) {
                // PostgreSQL refuses it by itself; SQLite would take the write lock that a read is not to hold.
                if (access == EAccess::Read)
                    throw std::logic_error("A read changed the store");
                // The game's save comes first: a change that would eat into the room it needs is not made.
                if (store.FreeBytes() < m_Rules.keptFreeBytes)
                    throw StoreFull("The disk is nearly full, and what is left is kept for the game's save");
            }
        });
        return {kSuccess, std::move(body), std::nullopt};
    } catch (const Refusal& refusal) {
        const int status = refusal.code == EBackendError::NotLoggedIn      ? BackendError::kStatusNotLoggedIn
                           : refusal.code == EBackendError::PlayerDataFull ? BackendError::kStatusNoRoom
                           : refusal.code == EBackendError::StaleCloudCopy || refusal.code == EBackendError::LeaseLost
                               ? BackendError::kStatusConflict
                               : BackendError::kStatusRefused;
        return Failure(refusal.code, status, fmt::format("{}: {}", label, refusal.what()));
    } catch (const StoreFull& error) {
        // Not the store's fault, and not over when a request is tried again: the game tells its player.
        Log::Warning("The backend's store {} has no room for {}: {}", m_StoreName, label, error.what());
        return Failure(EBackendError::StoreFailure, BackendError::kStatusNoRoom,
                       fmt::format("{}: {}", label, error.what()));
    } catch (const StoreError& error) {
        // Why stays in the log: the store's own words may name its host, its port or its user.
        Log::Error("The backend's store {} can't be used for {}: {}", m_StoreName, label, error.what());
        return Failure(EBackendError::StoreFailure, BackendError::kStatusUnavailable,
                       label + ": the store is unavailable");
    } catch (const std::exception& error) {
        // Whatever went wrong, the caller is waiting for an answer.
        Log::Error("The backend went wrong while serving {}: {}", label, error.what());
        return Failure(EBackendError::ServerFault, BackendError::kStatusFault, label + ": the backend went wrong");
    } catch (...) {
        Log::Error("The backend went wrong while serving {}", label);
        return Failure(EBackendError::ServerFault, BackendError::kStatusFault, label + ": the backend went wrong");
    }
}

} // namespace ff::server
