// What the game sends to its backend and what the backend answers with. Event records share these through
// std::shared_ptr<const T>.
#pragma once

#include "platform/backend/GameServices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ff {

/// Tells one cloud call's answer from another's. Ids start at 1.
using RequestId = int;
/// Returned in place of an id when nothing was sent, so no answer will come.
inline constexpr RequestId kNoRequest = 0;

enum class EBackendError {
    Unreachable = 1,
    StoreFailure = 2,
    InvalidRequest = 3,
    NotLoggedIn = 4,
    NotAllowed = 5,
    NotFound = 6,
    AlreadyExists = 7,
    ServerFault = 8,       ///< The backend went wrong while it served the request.
    WrongPassword = 20,    ///< A game-services profile's password is not the one it was claimed with.
    ProfileNameTaken = 21, ///< A new game-services profile's name belongs to another player.
    TooManyTries = 22,     ///< Too many sign-ins to a profile, or from one address: the next waits.
    ProfileUnproven = 23,  ///< A game-services profile named without its password.
    /// The player keeps as much on the backend as one player may, with status 507; its disk may have room to spare.
    /// Waiting makes no room: only a smaller save does.
    PlayerDataFull = 30,
    /// A quest claim of a run that the backend hasn't seen saved yet. Once the save is in, the claim may come again.
    RunNotSaved = 40,
    /// A cloud copy made from a version older than the newest, with status 409: another device saved past it.
    StaleCloudCopy = 41,
    /// Another device of the account plays its shop now, with status 409. The device that called has lost the lease.
    LeaseLost = 42,
    VoucherExpired = 50,  ///< A gem voucher older than its 30 days.
    VoucherSpent = 51,    ///< A voucher of that account has paid already.
    VoucherReplaced = 52, ///< The account has a later voucher than this one.
    VoucherVoid = 53,     ///< The voucher's account was erased, and its vouchers with it.
    GameServiceLinkedElsewhere = 1012,
    DeviceLinkedElsewhere = 1118,
    DeviceAlreadyLinked = 1119,
};

struct BackendError {
    /// The web status of a request that the backend understood and refused.
    static constexpr int kStatusRefused = 400;
    /// The request carried no ticket, or one that has expired or was never given.
    static constexpr int kStatusNotLoggedIn = 401;
    /// The backend has no such operation.
    static constexpr int kStatusNotFound = 404;
    /// The game speaks a contract that the backend no longer does.
    static constexpr int kStatusTooOld = 426;
    /// The account's shop has moved on without this device: StaleCloudCopy or LeaseLost. Sending again changes nothing.
    static constexpr int kStatusConflict = 409;
    static constexpr int kStatusFault = 500;
    static constexpr int kStatusUnavailable = 503;
    /// The backend's disk has too little room for the change, which waits until there is more. Reading goes on.
    static constexpr int kStatusNoRoom = 507;

    EBackendError code = EBackendError::Unreachable;
    int status = kStatusUnavailable;
    std::string message;

    std::string Report() const {
        return message + " (error " + std::to_string(static_cast<int>(code)) + ", status " + std::to_string(status) +
               ")";
    }
};

/// Names a player or a guild in the calls that accept either.
struct EntityKey {
    std::string id;
    std::string type;
};

/// Which device plays the account's shop. One device at a time holds the play lease; the others may only read.
struct PlayLease {
    /// By the device that asked.
    bool isHeld = false;
    /// Another device has asked the holder, which is the device that asked, to hand the shop over.
    bool isAsked = false;
    /// The kind of the device that holds the lease when another does, as that device names itself: "desktop",
    /// "browser", "android" or "ios". Empty when no device holds it.
    std::string holderKind;
    /// When the holder last called, seconds since 1970, UTC.
    std::int64_t holderSeen = 0;
    /// How long ago that was by the backend's clock, which a device's own clock may not agree with.
    std::int64_t holderAway = 0;
    /// The version of the newest cloud copy; 0 before the first.
    std::int64_t cloudVersion = 0;
};

struct LoginResult {
    std::string playerId;
    EntityKey entity;
    bool newlyCreated = false;
    /// After a game-services profile's proven sign-in: proof of it at the device's next one. A secret.
    std::string profileToken;
    /// Whether the login took the play lease, and the cloud copy's version.
    PlayLease lease;
};

/// A cloud copy that the backend took.
struct CloudCopy {
    /// The copy's new version, which the next copy names as the one it was made from.
    std::int64_t version = 0;
};

/// Reserved for accounts with a password, which this game doesn't offer.
struct RegisterResult {
    std::string playerId;
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;     ///< Empty until the player has named the shop.
    std::int64_t firstLogin = 0; ///< Seconds since 1970, UTC.
    std::int64_t lastLogin = 0;
    std::string androidDeviceId; ///< Empty when no such device is linked.
    std::string iosDeviceId;
};

struct PlayerProfile {
    std::string playerId;
    std::vector<std::string> countryCodes; ///< One for each place the player has logged in from.
};

using KeyValues = std::map<std::string, std::string, std::less<>>;

struct UserDataResult {
    KeyValues data;
};

struct FunctionResult {
    std::optional<std::string> value; ///< The return value as text; a flag reads "True" or "False".
    std::vector<std::string> logs;
};

struct StatisticValue {
    std::string name;
    int value = 0;
};

struct LeaderboardEntry {
    int position = 0; ///< 0 is the first place.
    int statValue = 0;
    std::string displayName;
    std::string playerId;
};

struct LeaderboardResult {
    int version = 0;
    std::vector<LeaderboardEntry> entries;
};

struct NewsItem {
    std::int64_t published = 0; ///< Seconds since 1970, UTC.
    std::string title;
    std::string body;
};

struct TitleNewsResult {
    std::vector<NewsItem> news; ///< Newest first.
};

struct PlayerTagsResult {
    std::vector<std::string> tags;
};

struct FriendInfo {
    std::string playerId;
    std::string displayName;
    std::vector<std::string> tags;
};

struct FriendListResult {
    std::vector<FriendInfo> friends;
};

struct CreateSharedGroupResult {
    std::string groupId;
};

struct SharedGroupDataResult {
    KeyValues data;
    std::vector<std::string> members;
};

struct GuildInfo {
    std::string id;
    std::string name;
    std::string role; ///< The caller's role in it.
};

struct GuildListResult {
    std::vector<GuildInfo> guilds;
};

// What the game sends.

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

} // namespace ff
