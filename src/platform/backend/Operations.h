// Every call that the game makes of its backend, declared once for both sides: its name, its parameters, its result,
// whether it needs a login ticket, and whether it is a read that may be sent again. `Operations` lists them all: the
// game sends each through BackendClient::Call, and the backend finds each one's rule by the list. The cloud functions
// that CallFunction runs are declared in Deals.h.
//
// A change to a parameter or a result that an older game would misread is a new contract version (Wire.h).
#pragma once

#include "platform/backend/BackendRecords.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace ff::contract {

/// Acts for the player whose ticket it carries, and may change what the backend holds.
struct Change {
    static constexpr bool kNeedsTicket = true;
    static constexpr bool kIsRead = false;
    /// Refused with LeaseLost unless the caller's device holds the account's play lease.
    static constexpr bool kNeedsLease = true;
};

/// Acts for the player whose ticket it carries, and may be served twice.
struct Read {
    static constexpr bool kNeedsTicket = true;
    static constexpr bool kIsRead = true;
    static constexpr bool kNeedsLease = false;
};

/// The device that a game plays on, as it tells the backend at its login.
struct PlayDevice {
    /// The same at every start of the game on this device. The backend keeps only its hash.
    std::string id;
    /// "desktop", "browser", "android" or "ios": what the account's other devices call it.
    std::string kind;
};

/// A login's answer: the account, and the ticket that the calls after it carry until it expires.
struct TicketedLogin {
    LoginResult login;
    std::string ticket;
    std::int64_t expires = 0; ///< Seconds since 1970, UTC.
};

struct Login : Change {
    static constexpr bool kNeedsTicket = false;
    static constexpr bool kNeedsLease = false;
    static constexpr std::string_view kName = "Login";
    struct Params {
        std::string titleId;
        Identity identity;
        bool createAccount = false;
        /// Made by the game at start. What the backend tells once a launch it tells once for each.
        std::string launch;
        /// Without it, the identity stands for the device.
        std::optional<PlayDevice> device;
    };
    using Result = TicketedLogin;
};

/// Every call that changes what the backend holds for the player is refused with LeaseLost unless this device holds
/// the lease; a login takes it when no other device does.
struct Lease : Change {
    static constexpr bool kNeedsLease = false;
    static constexpr std::string_view kName = "Lease";
    struct Params {
        ELeaseAction action = ELeaseAction::Keep;
    };
    using Result = PlayLease;
};

/// With `force`, takes the identity away from the account that has it.
struct Link : Change {
    static constexpr bool kNeedsLease = false;
    static constexpr std::string_view kName = "Link";
    struct Params {
        Identity identity;
        bool force = false;
    };
    using Result = Done;
};

struct GetAccountInfo : Read {
    static constexpr std::string_view kName = "GetAccountInfo";
    struct Params {
        std::string playerId;
    };
    using Result = AccountInfo;
};

struct FindAccount : Read {
    static constexpr std::string_view kName = "FindAccount";
    struct Params {
        std::string displayName;
    };
    using Result = AccountInfo;
};

struct GetProfile : Read {
    static constexpr std::string_view kName = "GetProfile";
    struct Params {
        std::string playerId;
    };
    using Result = PlayerProfile;
};

struct SetDisplayName : Change {
    static constexpr std::string_view kName = "SetDisplayName";
    struct Params {
        std::string name;
    };
    using Result = Done;
};

/// Keys without a value are left out of the result.
struct GetUserData : Read {
    static constexpr std::string_view kName = "GetUserData";
    struct Params {
        EUserData kind = EUserData::Writable;
        std::string playerId;
        Strings keys;
    };
    using Result = UserDataResult;
};

struct UpdateUserData : Change {
    static constexpr std::string_view kName = "UpdateUserData";
    struct Params {
        KeyValues values;
    };
    using Result = Done;
};

/// Refused with StaleCloudCopy when the upload was made from an older version than the newest, and with LeaseLost when
/// another device holds the play lease.
struct SaveCloudCopy : Change {
    static constexpr std::string_view kName = "SaveCloudCopy";
    using Params = CloudUpload;
    using Result = CloudCopy;
};

/// The shop kept aside becomes the cloud copy, and the cloud copy is kept aside in its place.
struct SwapCloudCopy : Change {
    static constexpr std::string_view kName = "SwapCloudCopy";
    struct Params {};
    using Result = CloudCopy;
};

struct RemoveUserData : Change {
    static constexpr std::string_view kName = "RemoveUserData";
    struct Params {
        Strings keys;
    };
    using Result = Done;
};

/// Runs a cloud function of Deals.h.
struct CallFunction : Change {
    static constexpr std::string_view kName = "CallFunction";
    struct Params {
        std::string name;
        Parameters parameters;
    };
    using Result = FunctionResult;
};

/// Scripts are the older kind of server code. They have names of their own and answer with log lines too.
struct RunScript : Change {
    static constexpr std::string_view kName = "RunScript";
    struct Params {
        std::string name;
        Parameters parameters;
    };
    using Result = FunctionResult;
};

/// The top of a board.
struct GetLeaderboard : Read {
    static constexpr std::string_view kName = "GetLeaderboard";
    struct Params {
        std::string statistic;
        std::optional<int> version; ///< The current one when absent.
        int maxEntries = 0;
    };
    using Result = LeaderboardResult;
};

struct GetTitleNews : Read {
    static constexpr std::string_view kName = "GetTitleNews";
    struct Params {};
    using Result = TitleNewsResult;
};

struct GetPlayerTags : Read {
    static constexpr std::string_view kName = "GetPlayerTags";
    struct Params {
        std::string playerId;
    };
    using Result = PlayerTagsResult;
};

struct GetFriends : Read {
    static constexpr std::string_view kName = "GetFriends";
    struct Params {};
    using Result = FriendListResult;
};

struct RemoveFriend : Change {
    static constexpr std::string_view kName = "RemoveFriend";
    struct Params {
        std::string friendId;
    };
    using Result = Done;
};

struct SetFriendTags : Change {
    static constexpr std::string_view kName = "SetFriendTags";
    struct Params {
        std::string friendId;
        Strings tags;
    };
    using Result = Done;
};

struct CreateSharedGroup : Change {
    static constexpr std::string_view kName = "CreateSharedGroup";
    struct Params {
        std::string groupId;
    };
    using Result = CreateSharedGroupResult;
};

struct AddSharedGroupMembers : Change {
    static constexpr std::string_view kName = "AddSharedGroupMembers";
    struct Params {
        std::string groupId;
        Strings playerIds;
    };
    using Result = Done;
};

struct RemoveSharedGroupMembers : Change {
    static constexpr std::string_view kName = "RemoveSharedGroupMembers";
    struct Params {
        std::string groupId;
        Strings playerIds;
    };
    using Result = Done;
};

/// The values are public: any player may read them.
struct UpdateSharedGroupData : Change {
    static constexpr std::string_view kName = "UpdateSharedGroupData";
    struct Params {
        std::string groupId;
        KeyValues values;
    };
    using Result = Done;
};

struct GetSharedGroupData : Read {
    static constexpr std::string_view kName = "GetSharedGroupData";
    struct Params {
        std::string groupId;
    };
    using Result = SharedGroupDataResult;
};

struct ListGuilds : Read {
    static constexpr std::string_view kName = "ListGuilds";
    struct Params {};
    using Result = GuildListResult;
};

struct CreateGuild : Change {
    static constexpr std::string_view kName = "CreateGuild";
    struct Params {
        std::string name;
    };
    using Result = GuildInfo;
};

struct DeleteGuild : Change {
    static constexpr std::string_view kName = "DeleteGuild";
    struct Params {
        EntityKey guild;
    };
    using Result = Done;
};

struct ChangeGuild : Change {
    static constexpr std::string_view kName = "ChangeGuild";
    struct Params {
        EGuildAction action = EGuildAction::Invite;
        EntityKey guild;
        EntityKey member;
    };
    using Result = Done;
};

template <class... Ops>
struct OperationList {
    /// Calls `visit.template operator()<Op>()` for each, in order.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        (visit.template operator()<Ops>(), ...);
    }

    /// One of `Of<Op>`, for any of the operations.
    template <template <class> class Of>
    using Variant = std::variant<Of<Ops>...>;
};

using Operations =
    OperationList<Login, Link, GetAccountInfo, FindAccount, GetProfile, SetDisplayName, GetUserData, UpdateUserData,
                  SaveCloudCopy, SwapCloudCopy, Lease, RemoveUserData, CallFunction, RunScript, GetLeaderboard,
                  GetTitleNews, GetPlayerTags, GetFriends, RemoveFriend, SetFriendTags, CreateSharedGroup,
                  AddSharedGroupMembers, RemoveSharedGroupMembers, UpdateSharedGroupData, GetSharedGroupData,
                  ListGuilds, CreateGuild, DeleteGuild, ChangeGuild>;

/// A call of an operation as the game hands it to its backend: what it sends, and what hears the answer.
template <class Op>
struct Call {
    typename Op::Params params;
    Reply<typename Op::Result> reply;
};

using AnyCall = Operations::Variant<Call>;

} // namespace ff::contract
