// The game's view of its backend: accounts, per-player data, cloud functions, the leaderboard and social groups.
//
// Every request is answered exactly once, on the frame loop, in a later frame. All but Login act for the player who
// is logged in.
#pragma once

#include "platform/backend/BackendRecords.h"
#include "platform/backend/GameServices.h"

#include <functional>
#include <memory>
#include <variant>

namespace ff {

using BackendErrorPtr = std::shared_ptr<const BackendError>;

/// The two ways a request can end. Either may be left empty.
template <class Result>
struct Reply {
    /// The result is null when the answer carried nothing.
    std::function<void(std::shared_ptr<const Result>)> onResult;
    std::function<void(BackendErrorPtr)> onError;
};

/// The result of a request that has nothing to report but its success.
struct Done {};

/// Stored by the backend, so the numbers are fixed.
enum class EIdentityKind { AndroidDevice = 0, IosDevice = 1, Custom = 2, AndroidGameService = 3, IosGameService = 4 };

/// Something that an account can be reached by.
struct Identity {
    EIdentityKind kind = EIdentityKind::Custom;
    std::string id;
    IdentityProof proof; ///< Only for EIdentityKind::IosGameService.
};

enum class EUserData {
    Writable, ///< Written by the game: the cloud save.
    ReadOnly, ///< Written by the backend alone: balances, counters and pushed commands.
    Aside, ///< The player's other shop, which the cloud save replaced within the last 30 days. Only its own player's.
};

/// What a device asks of the account's play lease.
enum class ELeaseAction {
    Keep,    ///< The holder is still there. Tells it whether another device has asked for the shop.
    Take,    ///< Play here: takes the lease when no device holds it, or asks the holder, which has 10 s to hand over.
    Release, ///< The holder stops: its last copy is saved.
};

/// Where a cloud copy goes.
enum class ECloudSave {
    Newest,   ///< Becomes the cloud copy, if it was made from the newest version.
    Replace,  ///< Becomes the cloud copy whatever its version; the copy it replaces is kept aside.
    SetAside, ///< Is kept aside; the cloud copy stays. Its grants are not acknowledged.
};

/// One whole cloud copy, written in one call.
struct CloudUpload {
    KeyValues values;
    /// The version of the cloud copy that these values were made from: the one loaded, or the last one taken.
    std::int64_t version = 0;
    /// The grants whose goods the copy holds. The backend acknowledges them when it takes the copy.
    std::vector<std::string> grants;
    ECloudSave mode = ECloudSave::Newest;
};

enum class EGuildAction { Invite, AcceptInvitation, Apply, AcceptApplication, AddMember, RemoveMember };

/// What became of the store that a backend on this device keeps, when it last opened it.
enum class ELocalStore {
    Sound,    ///< Opened as it was, or not yet opened, or kept elsewhere.
    Replaced, ///< It was damaged, so it was set aside and a new one made: every account on it is new.
    Unusable, ///< Its path is no file, or the damaged one couldn't be set aside. Nothing can be served.
};

using Strings = std::vector<std::string>;
using Parameters = std::map<std::string, std::variant<int, bool, std::string, Strings>, std::less<>>;

class BackendClient {
public:
    static constexpr std::size_t kMaxKeysPerUpdate = 10;
    /// A cloud copy is written whole, in one call: the most keys that it may carry.
    static constexpr std::size_t kMaxKeysPerCopy = 100;
    /// The most keys that one call may read or remove. The cloud load asks for the most, 55 (and its reset removes
    /// them), the record's read 22; this leaves room for the save to grow by half again as many. It bounds the players
    /// and tags that one call names too, which the game names one at a time.
    static constexpr std::size_t kMaxKeysPerRead = 100;

    virtual ~BackendClient() = default;

    virtual void Login(const std::string& titleId, const Identity& identity, bool createAccount,
                       Reply<LoginResult> reply) = 0;
    /// With `force`, takes the identity away from the account that has it.
    virtual void Link(const Identity& identity, bool force, Reply<Done> reply) = 0;
    virtual void ForgetCredentials() = 0;

    virtual void GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) = 0;
    virtual void FindAccount(const std::string& displayName, Reply<AccountInfo> reply) = 0;
    virtual void GetProfile(const std::string& playerId, Reply<PlayerProfile> reply) = 0;
    virtual void SetDisplayName(const std::string& name, Reply<Done> reply) = 0;

    /// Keys without a value are left out of the result.
    virtual void GetUserData(EUserData kind, const std::string& playerId, const Strings& keys,
                             Reply<UserDataResult> reply) = 0;
    virtual void UpdateUserData(const KeyValues& values, Reply<Done> reply) = 0;
    /// Refused with StaleCloudCopy when the upload was made from an older version than the newest, and with LeaseLost
    /// when another device holds the play lease.
    virtual void SaveCloudCopy(const CloudUpload& upload, Reply<CloudCopy> reply) = 0;
    /// The shop kept aside becomes the cloud copy, and the cloud copy is kept aside in its place.
    virtual void SwapCloudCopy(Reply<CloudCopy> reply) = 0;
    /// Every call that changes what the backend holds for the player is refused with LeaseLost unless this device
    /// holds the lease; a login takes it when no other device does.
    virtual void Lease(ELeaseAction action, Reply<PlayLease> reply) = 0;
    virtual void RemoveUserData(const Strings& keys, Reply<Done> reply) = 0;

    virtual void CallFunction(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) = 0;
    /// Scripts are the older kind of server code. They have names of their own and answer with log lines too.
    virtual void RunScript(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) = 0;

    /// The top of a board. Without a version, the current one.
    virtual void GetLeaderboard(const std::string& statistic, std::optional<int> version, int maxEntries,
                                Reply<LeaderboardResult> reply) = 0;
    virtual void GetTitleNews(Reply<TitleNewsResult> reply) = 0;

    virtual void GetPlayerTags(const std::string& playerId, Reply<PlayerTagsResult> reply) = 0;
    virtual void GetFriends(Reply<FriendListResult> reply) = 0;
    virtual void RemoveFriend(const std::string& friendId, Reply<Done> reply) = 0;
    virtual void SetFriendTags(const std::string& friendId, const Strings& tags, Reply<Done> reply) = 0;

    virtual void CreateSharedGroup(const std::string& groupId, Reply<CreateSharedGroupResult> reply) = 0;
    virtual void AddSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) = 0;
    virtual void RemoveSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) = 0;
    /// The values are public: any player may read them.
    virtual void UpdateSharedGroupData(const std::string& groupId, const KeyValues& values, Reply<Done> reply) = 0;
    virtual void GetSharedGroupData(const std::string& groupId, Reply<SharedGroupDataResult> reply) = 0;

    virtual void ListGuilds(Reply<GuildListResult> reply) = 0;
    virtual void CreateGuild(const std::string& name, Reply<GuildInfo> reply) = 0;
    virtual void DeleteGuild(const EntityKey& guild, Reply<Done> reply) = 0;
    virtual void ChangeGuild(EGuildAction action, const EntityKey& guild, const EntityKey& member,
                             Reply<Done> reply) = 0;

    virtual ELocalStore LocalStore() const { return ELocalStore::Sound; }
    /// The address of the server that the game plays on; empty when the backend runs on this device.
    virtual std::string ServerAddress() const { return {}; }

    /// The connection test: a plain GET that needs no login. Reports the bytes that arrived, 0 on any failure.
    virtual void FetchDocument(const std::string& address, std::function<void(std::size_t bytes)> onDone) = 0;
};

} // namespace ff
