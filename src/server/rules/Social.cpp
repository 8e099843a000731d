/*
 * Answers each call with SQL on the request's store, where the caller's id is the key of what may
 * be changed. Checks come first and refuse by throwing, so a call that fails one of its opening
 * checks has written nothing. Friends and group members carry an ordinal, one more than the
 * highest in their list, which keeps them in the order they were added. Changes to an existing
 * group pass through RequireMember, which takes the group's hold and then checks membership, while
 * reading a group takes no hold.
 */
#include "server/rules/Social.h"

#include "server/rules/Accounts.h"
#include "server/rules/PlayerData.h"

namespace ff::server {
namespace {

/// The game makes none; a few for each player leave room for what might use them.
constexpr int kMaxGroupsMade = 16;

// Looks only at the caller's own list: friendship is stored one way, so being on the other
// player's list doesn't count.
void RequireFriend(const Request& request, const std::string& friendId) {
    const auto row =
        request.db.First("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {request.Caller(), friendId});
    Require(row.has_value(), EBackendError::NotFound, "That player is not a friend");
}

/// Refuses the request if there is no such group.
bool IsMember(const Request& request, const std::string& groupId) {
    // Asked apart from the membership, so that a missing group is refused as NotFound while a
    // group without the caller just gives false.
    Require(request.db.First("SELECT 1 FROM shared_groups WHERE id = ?", {groupId}).has_value(),
            EBackendError::NotFound, "There is no such group");
    return request.db
        .First("SELECT 1 FROM shared_group_members WHERE shared_group = ? AND player = ?", {groupId, request.Caller()})
        .has_value();
}

/// A group's members and values are changed by one call at a time.
void RequireMember(const Request& request, const std::string& groupId) {
    // The hold comes before the check, so that the membership it reads still stands when the
    // caller's change is written.
    request.db.Hold("group:" + groupId);
    Require(IsMember(request, groupId), EBackendError::NotAllowed, "Only members may change a group");
}

// Adding a member again changes nothing and keeps their old ordinal. The first member of an empty
// group gets 0 + 1 = 1, the mark by which CreateGroupOfCaller counts the groups a player made.
// While anyone is left in the group, the next ordinal is above theirs, so a later member never
// takes over that 1.
void InsertMember(const Request& request, const std::string& groupId, const std::string& playerId) {
    RequireAccount(request, playerId);
    request.db.Execute("INSERT INTO shared_group_members (shared_group, player, ordinal) VALUES (?, ?, "
                       "(SELECT COALESCE(MAX(ordinal), 0) + 1 FROM shared_group_members WHERE shared_group = ?)) "
                       "ON CONFLICT DO NOTHING",
                       {groupId, playerId, groupId});
}

/// Each name is a statement of its own, so a call names no more than a call may read.
void RequireFewNames(const Strings& names) {
    Require(names.size() <= BackendClient::kMaxKeysPerRead, EBackendError::InvalidRequest,
            "Too many names in one call");
}

} // namespace

// Takes any player's id, not just the caller's, and returns the tags in the order of their text.
PlayerTagsResult ReadPlayerTags(const Request& request, const std::string& playerId) {
    RequireAccount(request, playerId);
    return {request.db.Column("SELECT tag FROM tags WHERE player = ? ORDER BY tag", {playerId})};
}

void AddPlayerTag(const Request& request, const std::string& tag) {
    Require(!tag.empty(), EBackendError::InvalidRequest, "The tag is empty");
    request.db.Execute("INSERT INTO tags (player, tag) VALUES (?, ?) ON CONFLICT DO NOTHING", {request.Caller(), tag});
}

// Removing a tag that the player doesn't have deletes no row and is no error.
void RemovePlayerTag(const Request& request, const std::string& tag) {
    request.db.Execute("DELETE FROM tags WHERE player = ? AND tag = ?", {request.Caller(), tag});
}

FriendListResult ReadFriends(const Request& request) {
    FriendListResult list;
    // The friends with all their tags in one query: a row for each tag, or one without a tag.
    const auto rows = request.db.Query(
        "SELECT id, display_name, tag, CASE WHEN tag IS NULL THEN 0 ELSE 1 END FROM friends "
        "JOIN accounts ON friends.friend = id "
        "LEFT JOIN friend_tags ON friend_tags.player = friends.player AND friend_tags.friend = friends.friend "
        "WHERE friends.player = ? ORDER BY friends.ordinal, id, tag",
        {request.Caller()});
    // Sorting by ordinal and then id keeps a friend's rows together, so comparing with the last
    // entry is enough to tell when the next friend begins. Friend A with tags x and y and friend B
    // with none come as three rows, A x, A y and B null, and make two entries, the second without
    // tags.
    for (const Row& row : rows) {
        if (list.friends.empty() || list.friends.back().playerId != row.Text(0))
            list.friends.push_back({row.Text(0), row.Text(1), {}});
        // The flag column tells a missing tag from one that is an empty text, which reading the
        // tag alone might not.
        if (row.Int(3) == 1)
            list.friends.back().tags.push_back(row.Text(2));
    }
    return list;
}

// Writes the caller's side only; the other player's list stays as it was. Adding a friend twice
// succeeds and leaves the friend at the first place in the list.
void AddFriend(const Request& request, const std::string& friendId) {
    RequireAccount(request, friendId);
    Require(friendId != request.Caller(), EBackendError::InvalidRequest, "A player can't be their own friend");
    request.db.Execute("INSERT INTO friends (player, friend, ordinal) VALUES (?, ?, "
                       "(SELECT COALESCE(MAX(ordinal), 0) + 1 FROM friends WHERE player = ?)) ON CONFLICT DO NOTHING",
                       {request.Caller(), friendId, request.Caller()});
}

// Unlike removing a tag, dropping someone who is not on the list is refused with NotFound.
void DropFriend(const Request& request, const std::string& friendId) {
    RequireFriend(request, friendId);
    request.db.Execute("DELETE FROM friends WHERE player = ? AND friend = ?", {request.Caller(), friendId});
}

void TagFriend(const Request& request, const std::string& friendId, const Strings& tags) {
    RequireFewNames(tags);
    RequireFriend(request, friendId);
    // Runs after both checks, so a refused call leaves the old tags alone. An empty list of tags
    // ends here and so clears them all; a tag named twice is stored once.
    request.db.Execute("DELETE FROM friend_tags WHERE player = ? AND friend = ?", {request.Caller(), friendId});
    for (const std::string& tag : tags)
        request.db.Execute("INSERT INTO friend_tags (player, friend, tag) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                           {request.Caller(), friendId, tag});
}

void CreateGroupOfCaller(const Request& request, const std::string& groupId) {
    Require(!groupId.empty(), EBackendError::InvalidRequest, "The group id is empty");
    // Each player's own group is named after them, so nobody else may take that name.
    Require(groupId == request.Caller() || !request.db.First("SELECT 1 FROM accounts WHERE id = ?", {groupId}),
            EBackendError::NotAllowed, "That group id is another player's");
    // Its first member made it. An empty group takes little room, but one player may not make them by the million.
    const auto made = request.db.First("SELECT COUNT(*) FROM shared_group_members WHERE player = ? AND ordinal = 1",
                                       {request.Caller()});
    // With 15 groups made the sixteenth is still allowed, and with 16 the next is refused. A group
    // counts only while its maker is a member, since the count reads the membership rows.
    Require(made && made->Int(0) < kMaxGroupsMade, EBackendError::PlayerDataFull,
            "The player has made as many shared groups as one may");
    // The insert itself is the test for an existing group: it reports one row when the id was free
    // and none when it was taken, so no separate look is needed beforehand.
    Require(request.db.Execute("INSERT INTO shared_groups (id) VALUES (?) ON CONFLICT DO NOTHING", {groupId}) == 1,
            EBackendError::AlreadyExists, "The group exists already");
    // The group has no members yet, so the caller gets ordinal 1 and passes RequireMember from now
    // on.
    InsertMember(request, groupId, request.Caller());
}

// Any member may add others, not only the maker. The names are counted before the hold is taken,
// so an oversized call never keeps the group from others.
void AddGroupMembers(const Request& request, const std::string& groupId, const Strings& playerIds) {
    RequireFewNames(playerIds);
    RequireMember(request, groupId);
    for (const std::string& playerId : playerIds)
        InsertMember(request, groupId, playerId);
}

// The caller may be among the names and so leave the group. A name that is not a member deletes
// nothing.
void RemoveGroupMembers(const Request& request, const std::string& groupId, const Strings& playerIds) {
    RequireFewNames(playerIds);
    RequireMember(request, groupId);
    for (const std::string& playerId : playerIds)
        request.db.Execute("DELETE FROM shared_group_members WHERE shared_group = ? AND player = ?",
                           {groupId, playerId});
    // Deletes the group only if no membership row names it any more: with members A and B,
    // removing A leaves it, and removing both ends it.
    request.db.Execute(
        "DELETE FROM shared_groups WHERE id = ? AND id NOT IN (SELECT shared_group FROM shared_group_members)",
        {groupId});
}

void WriteGroupData(const Request& request, const std::string& groupId, const KeyValues& values) {
    Require(values.size() <= BackendClient::kMaxKeysPerUpdate, EBackendError::InvalidRequest,
            "Too many keys in one update");
    RequireMember(request, groupId);
    // A value takes room from whoever wrote it last: one that replaces another member's moves to the caller's share.
    std::int64_t growth = 0;
    for (const auto& [key, value] : values) {
        growth += StoredBytes(key, value);
        const auto old = request.db.First("SELECT value FROM shared_group_data WHERE shared_group = ? AND key = ? "
                                          "AND writer = ?",
                                          {groupId, key, request.Caller()});
        // Only the caller's own old value is found, so only that is taken off. If the new value
        // takes 10 bytes and the old one took 7, growth is 3 when the caller wrote the old one and
        // 10 when another member did. Growth can be negative when values shrink.
        if (old)
            growth -= StoredBytes(key, old->Text(0));
    }
    // The room is judged for the whole update before the first write, so it is never refused
    // halfway for lack of room.
    RequireRoom(request, growth);
    for (const auto& [key, value] : values)
        request.db.Execute("INSERT INTO shared_group_data (shared_group, key, value, writer) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (shared_group, key) DO UPDATE SET value = excluded.value, "
                           "writer = excluded.writer",
                           {groupId, key, value, request.Caller()});
}

SharedGroupDataResult ReadGroup(const Request& request, const std::string& groupId) {
    SharedGroupDataResult group;
    // A missing group is refused inside IsMember. For anyone else who isn't a member the list
    // stays empty, which is no error, and the data below is still filled in.
    if (IsMember(request, groupId)) {
        group.members = request.db.Column(
            "SELECT player FROM shared_group_members WHERE shared_group = ? ORDER BY ordinal", {groupId});
    }
    for (const Row& row :
         request.db.Query("SELECT key, value FROM shared_group_data WHERE shared_group = ?", {groupId}))
        group.data[row.Text(0)] = row.Text(1);
    return group;
}

} // namespace ff::server
