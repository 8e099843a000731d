// The game's side of the backend's contract: each call of BackendClient written as the contract declares it, carried
// by a subclass's transport, and its answer read back. The embedded backend carries calls inside the game's process,
// the network backend over HTTP; both answer in the same words.
//
// The client holds the login ticket. When the backend says that it has expired, the client logs in again with the
// identity it last logged in with, and sends the call once more; the game never hears of it.
#pragma once

#include "platform/backend/BackendClient.h"
#include "server/contract/Operations.h"
#include "server/contract/Wire.h"

namespace ff::host {

class ContractClient : public BackendClient {
public:
    using OnAnswer = std::function<void(contract::WireAnswer)>;

    ContractClient();

    void Login(const std::string& titleId, const Identity& identity, bool createAccount,
               Reply<LoginResult> reply) override;
    void Link(const Identity& identity, bool force, Reply<Done> reply) override;
    void ForgetCredentials() override;

    void GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) override;
    void FindAccount(const std::string& displayName, Reply<AccountInfo> reply) override;
    void GetProfile(const std::string& playerId, Reply<PlayerProfile> reply) override;
    void SetDisplayName(const std::string& name, Reply<Done> reply) override;

    void GetUserData(EUserData kind, const std::string& playerId, const Strings& keys,
                     Reply<UserDataResult> reply) override;
    void UpdateUserData(const KeyValues& values, Reply<Done> reply) override;
    void SaveCloudCopy(const CloudUpload& upload, Reply<CloudCopy> reply) override;
    void SwapCloudCopy(Reply<CloudCopy> reply) override;
    void Lease(ELeaseAction action, Reply<PlayLease> reply) override;
    void RemoveUserData(const Strings& keys, Reply<Done> reply) override;

    void CallFunction(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) override;
    void RunScript(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) override;

    void GetLeaderboard(const std::string& statistic, std::optional<int> version, int maxEntries,
                        Reply<LeaderboardResult> reply) override;
    void GetTitleNews(Reply<TitleNewsResult> reply) override;

    void GetPlayerTags(const std::string& playerId, Reply<PlayerTagsResult> reply) override;
    void GetFriends(Reply<FriendListResult> reply) override;
    void RemoveFriend(const std::string& friendId, Reply<Done> reply) override;
    void SetFriendTags(const std::string& friendId, const Strings& tags, Reply<Done> reply) override;

    void CreateSharedGroup(const std::string& groupId, Reply<CreateSharedGroupResult> reply) override;
    void AddSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) override;
    void RemoveSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) override;
    void UpdateSharedGroupData(const std::string& groupId, const KeyValues& values, Reply<Done> reply) override;
    void GetSharedGroupData(const std::string& groupId, Reply<SharedGroupDataResult> reply) override;

    void ListGuilds(Reply<GuildListResult> reply) override;
    void CreateGuild(const std::string& name, Reply<GuildInfo> reply) override;
    void DeleteGuild(const EntityKey& guild, Reply<Done> reply) override;
    void ChangeGuild(EGuildAction action, const EntityKey& guild, const EntityKey& member, Reply<Done> reply) override;

    /// The player logged in, or empty.
    const std::string& PlayerId() const { return m_PlayerId; }

protected:
    /// Carries the request to the backend. Calls `onAnswer` exactly once, on the frame loop and in a later frame, with
    /// status 0 if no answer came.
    virtual void Transmit(contract::WireRequest request, OnAnswer onAnswer) = 0;
    /// The ticket that a request sent now would carry.
    const std::string& Ticket() const { return m_Ticket; }

private:
    using OnRenewed = std::function<void(bool isRenewed)>;

    /// Sends an operation of the contract. `label` names it in errors; the operation's name if empty.
    template <class Op>
    void Send(const typename Op::Params& params, Reply<typename Op::Result> reply, std::string label = {});

    /// Transmits the request, and if the backend doesn't know its ticket, renews it and transmits once more.
    void Exchange(contract::WireRequest request, bool needsTicket, OnAnswer onAnswer);
    /// Logs in again for a ticket that replaces `stale`, unless that has been done already.
    void Renew(const std::string& stale, OnRenewed onRenewed);
    void FinishRenewal(bool isRenewed);

    /// The game's launch, which the backend tells some things once.
    std::string m_Launch;
    std::string m_Ticket;
    std::string m_PlayerId;
    /// What a renewal logs in with.
    std::optional<contract::Login::Params> m_LastLogin;
    bool m_IsRenewing = false;
    std::vector<OnRenewed> m_AwaitingRenewal;
};

} // namespace ff::host
