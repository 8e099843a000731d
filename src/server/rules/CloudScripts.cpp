/*
 * Runs the small scripts that the game calls by name. RunCloudScript looks the name up in a fixed
 * table, wraps the request and its parameters in a Script, and calls the member paired with that
 * name. The members read their parameters by name and pass the lasting changes on to the player's
 * record or to the social functions. Scripts that name the player they act for check that it is
 * the caller before they change anything.
 */
#include "server/rules/CloudFunctions.h"

#include "platform/backend/RecordKeys.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Social.h"

#include <algorithm>

namespace ff::server {
namespace {

/// One script in progress. Each is a member that returns its answer's text.
struct Script {
    // Both are references, so a Script must not outlive the call of RunCloudScript that builds it.
    const Request& request;
    const Parameters& parameters;

    const std::string& Word(const char* name) const { return Parameter<std::string>(parameters, name); }
    const Strings& Members() const { return Parameter<Strings>(parameters, "playfabIDsAdd"); }

    /// Scripts name the player they act for, which can only be the caller.
    void RequireCaller(const char* name) const {
        Require(Word(name) == request.Caller(), EBackendError::NotAllowed, "A script acts for its caller only");
    }

    // The friend scripts get the friend's id only through here, so none of them can skip the check
    // of the requester.
    const std::string& Friend() const {
        RequireCaller("requesterPlayfabID");
        return Word("friendPlayfabID");
    }

    /// The game has added the pending grant to its balance, so the backend does too.
    std::string SetCustomGemAdd() {
        RequireCaller("playerID");
        // The text itself is compared, so only exactly "0" passes. The amount to add comes from
        // the backend's own record, not from the call.
        Require(Word("customGemAdd") == "0", EBackendError::NotAllowed, "The game may only clear a grant");
        PlayerRecord record(request);
        // A grant of 50 adds 50 and is then set to 0, so the same call sent again adds nothing. A
        // negative grant counts as 0 and takes no gems away.
        record.Credit(std::max(0, record.shown.Int(recordkey::kGemGrant)));
        record.shown.Set(recordkey::kGemGrant, 0);
        return "True";
    }

    /// Coins are kept on the device, so only the price can be checked.
    std::string ValidateGoldPurchase() { return Parameter<int>(parameters, "cost") >= 0 ? "True" : "False"; }

    std::string DiscordJoin() {
        AddPlayerTag(request, "JoinedChat");
        return "1";
    }

    std::string AddTag() {
        AddPlayerTag(request, Word("playerTagName"));
        return "True";
    }

    std::string RemoveTag() {
        RemovePlayerTag(request, Word("playerTagName"));
        return "True";
    }

    std::string Befriend() {
        AddFriend(request, Friend());
        return "True";
    }

    std::string ConfirmFriend() {
        TagFriend(request, Friend(), {"confirmed"});
        return "True";
    }

    std::string Unfriend() {
        DropFriend(request, Friend());
        return "True";
    }

    // The group is made first, because the member is then added to it under the same id.
    std::string CreateGroup() {
        CreateGroupOfCaller(request, Word("groupIDAdd"));
        AddGroupMembers(request, Word("groupIDAdd"), {Word("memberAddID")});
        return "True";
    }

    std::string AddMembers() {
        AddGroupMembers(request, Word("groupIDAdd"), Members());
        return "True";
    }

    std::string RemoveMembers() {
        RemoveGroupMembers(request, Word("groupIDAdd"), Members());
        return "True";
    }
};

// The keys are views of string literals, which last as long as the program. A new script needs a
// member of Script and a line here, or its name is answered with NotFound.
const std::map<std::string_view, std::string (Script::*)()> kScripts = {
    {"SetCustomGemAdd", &Script::SetCustomGemAdd},
    {"ValidateGoldPurchase", &Script::ValidateGoldPurchase},
    {"DiscordJoin", &Script::DiscordJoin},
    {"AddPlayerTagServerCall", &Script::AddTag},
    {"RemovePlayerTagServerCall", &Script::RemoveTag},
    {"AddFriendServerCall", &Script::Befriend},
    {"SetFriendTagsServerCall", &Script::ConfirmFriend},
    {"RemoveFriendServerCall", &Script::Unfriend},
    {"CreateSharedGroupServer", &Script::CreateGroup},
    {"AddSharedGroupMembersServer", &Script::AddMembers},
    {"RemoveSharedGroupMembersServer", &Script::RemoveMembers},
};

} // namespace

FunctionResult RunCloudScript(const Request& request, const std::string& name, const Parameters& parameters) {
    const auto found = kScripts.find(name);
    Require(found != kScripts.end(), EBackendError::NotFound, "There is no such script");
    Script script{request, parameters};
    return {(script.*found->second)(), {name + " ran for " + request.Caller()}};
}

} // namespace ff::server
