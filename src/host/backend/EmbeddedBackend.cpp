#include "host/backend/EmbeddedBackend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "server/rules/Accounts.h"
#include "server/rules/CloudFunctions.h"
#include "server/rules/Guilds.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Social.h"
#include "server/rules/Upkeep.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

namespace ff::host {

using namespace server;

namespace {

constexpr const char* kLogin = "Login";

BackendErrorPtr MakeError(EBackendError code, int status, std::string message) {
    return std::make_shared<BackendError>(BackendError{code, status, std::move(message)});
}

} // namespace

EmbeddedBackend::EmbeddedBackend(std::filesystem::path storeFile) : m_StoreFile(std::move(storeFile)) {}

server::Store& EmbeddedBackend::Store() {
    if (!m_Store) {
        auto store = std::make_unique<SqliteStore>(m_StoreFile);
        Migrate(*store);
        m_Store = std::move(store);
    }
    return *m_Store;
}

EmbeddedBackend::Treatment EmbeddedBackend::TreatmentOf(const std::string& name) const {
    Treatment treatment = m_Interceptor ? m_Interceptor(name) : Treatment{};
    if (!m_IsNetworkOn)
        treatment.outcome = EOutcome::Failed;
    return treatment;
}

BackendErrorPtr EmbeddedBackend::Transact(const std::string& name, const std::function<void(const Request&)>& work) {
    try {
        Require(name == kLogin || !m_Session.playerId.empty(), EBackendError::NotLoggedIn, "Nobody is logged in");
        Transaction transaction(Store());
        // The session is part of the transaction: a request that fails leaves it as it was.
        Session session = m_Session;
        const std::int64_t changesBefore = Store().TotalChanges();
        work({Store(), m_Rules, session, std::chrono::floor<std::chrono::seconds>(WallClock::Now())});
        // The game's save comes first: a change that would eat into the room it needs is not made.
        if (Store().TotalChanges() != changesBefore && Store().FreeBytes() < m_Rules.keptFreeBytes)
            throw StoreError("The disk is nearly full, and what is left is kept for the game's save");
        transaction.Commit();
        m_Session = std::move(session);
        return nullptr;
    } catch (const Refusal& refusal) {
        return MakeError(refusal.code, BackendError::kStatusRefused, name + ": " + refusal.what());
    } catch (const StoreError& error) {
        Log::Error("The backend's store {} can't be used for {}: {}", m_StoreFile.string(), name, error.what());
        m_Store.reset(); // The next request opens it afresh, in case it has been mended or replaced.
        return MakeError(EBackendError::StoreFailure, BackendError::kStatusUnavailable, name + ": " + error.what());
    } catch (const std::exception& error) {
        // Whatever went wrong, the caller is waiting for an answer.
        Log::Error("The backend went wrong while serving {}: {}", name, error.what());
        return MakeError(EBackendError::ServerFault, BackendError::kStatusFault, name + ": " + error.what());
    }
}

template <class Result, class Handler>
EmbeddedBackend::Answer<Result> EmbeddedBackend::Run(const std::string& name, const Treatment& treatment,
                                                     const Handler& handler) {
    Answer<Result> answer;
    if (treatment.outcome == EOutcome::Failed) {
        answer.error =
            MakeError(EBackendError::Unreachable, BackendError::kStatusUnavailable, name + ": no connection");
    } else if (treatment.outcome == EOutcome::Served) {
        answer.error = Transact(name, [&](const Request& request) {
            if constexpr (std::same_as<Result, Done>) {
                handler(request);
                answer.result = std::make_shared<Done>();
            } else if constexpr (std::same_as<Result, FunctionResult>) {
                answer.result =
                    std::make_shared<Result>(treatment.text ? FunctionResult{treatment.text} : handler(request));
            } else {
                answer.result = std::make_shared<Result>(handler(request));
            }
        });
    }
    return answer;
}

template <class Result>
void EmbeddedBackend::Deliver(Reply<Result> reply, const Answer<Result>& answer) {
    if (answer.error && reply.onError)
        reply.onError(answer.error);
    else if (!answer.error && reply.onResult)
        reply.onResult(answer.result);
}

int EmbeddedBackend::FramesToAnswer(const Treatment& treatment) const {
    return std::max(1, m_Rules.answerDelayFrames + treatment.extraFrames);
}

template <class Result, class Handler>
void EmbeddedBackend::Serve(const std::string& name, Reply<Result> reply, Handler handler) {
    const Treatment treatment = TreatmentOf(name);
    Engine::Post([reply = std::move(reply), answer = Run<Result>(name, treatment, handler)] { Deliver(reply, answer); },
                 FramesToAnswer(treatment));
}

void EmbeddedBackend::ServeWithAnswer(const std::string& name, Reply<FunctionResult> reply,
                                      std::function<FunctionResult(const Request&)> handler) {
    const Treatment treatment = TreatmentOf(name);
    Engine::Post(
        [this, name, reply = std::move(reply), handler = std::move(handler), treatment, sender = m_Session.playerId] {
            // Whoever has logged in since is not the one who asked.
            Deliver(reply, m_Session.playerId == sender
                               ? Run<FunctionResult>(name, treatment, handler)
                               : Answer<FunctionResult>{nullptr, MakeError(EBackendError::NotLoggedIn,
                                                                           BackendError::kStatusRefused,
                                                                           name + ": the player has changed")});
        },
        FramesToAnswer(treatment));
}

void EmbeddedBackend::SetRecordValue(const std::string& playerId, const std::string& key, const std::string& value) {
    PlayerData(Store(), playerId, ESection::Record).Set(key, value);
}

// A store holds one title, so the title id decides nothing here.
void EmbeddedBackend::Login(const std::string& /*titleId*/, const Identity& identity, bool createAccount,
                            Reply<LoginResult> reply) {
    // The game's own store has no other process to keep it, so each login does what is due.
    Serve(kLogin, std::move(reply), [&](const Request& r) {
        RunUpkeep(r.db, r.rules, r.now);
        return LogIn(r, identity, createAccount);
    });
}

void EmbeddedBackend::Link(const Identity& identity, bool force, Reply<Done> reply) {
    Serve("Link", std::move(reply), [&](const Request& r) { LinkIdentity(r, identity, force); });
}

void EmbeddedBackend::ForgetCredentials() {
    m_Session.playerId.clear();
}

void EmbeddedBackend::GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) {
    Serve("GetAccountInfo", std::move(reply), [&](const Request& r) { return ReadAccount(r, playerId); });
}

void EmbeddedBackend::FindAccount(const std::string& displayName, Reply<AccountInfo> reply) {
    Serve("FindAccount", std::move(reply), [&](const Request& r) { return FindAccountByName(r, displayName); });
}

void EmbeddedBackend::GetProfile(const std::string& playerId, Reply<PlayerProfile> reply) {
    Serve("GetProfile", std::move(reply), [&](const Request& r) {
        RequireAccount(r, playerId);
        return PlayerProfile{playerId, {r.rules.countryCode}};
    });
}

void EmbeddedBackend::SetDisplayName(const std::string& name, Reply<Done> reply) {
    Serve("SetDisplayName", std::move(reply), [&](const Request& r) { RenameAccount(r, name); });
}

void EmbeddedBackend::GetUserData(EUserData kind, const std::string& playerId, const Strings& keys,
                                  Reply<UserDataResult> reply) {
    Serve(kind == EUserData::ReadOnly ? "GetUserReadOnlyData" : "GetUserData", std::move(reply),
          [&](const Request& r) { return ReadUserData(r, kind, playerId, keys); });
}

void EmbeddedBackend::UpdateUserData(const KeyValues& values, Reply<Done> reply) {
    Serve("UpdateUserData", std::move(reply), [&](const Request& r) { WriteUserData(r, values); });
}

void EmbeddedBackend::RemoveUserData(const Strings& keys, Reply<Done> reply) {
    Serve("RemoveUserData", std::move(reply), [&](const Request& r) { EraseUserData(r, keys); });
}

void EmbeddedBackend::CallFunction(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) {
    if (IsServedWithItsAnswer(name, parameters))
        ServeWithAnswer(name, std::move(reply),
                        [name, parameters](const Request& r) { return CallCloudFunction(r, name, parameters); });
    else
        Serve(name, std::move(reply), [&](const Request& r) { return CallCloudFunction(r, name, parameters); });
}

void EmbeddedBackend::RunScript(const std::string& name, const Parameters& parameters, Reply<FunctionResult> reply) {
    Serve(name, std::move(reply), [&](const Request& r) { return RunCloudScript(r, name, parameters); });
}

void EmbeddedBackend::GetLeaderboard(const std::string& statistic, std::optional<int> version, int maxEntries,
                                     Reply<LeaderboardResult> reply) {
    Serve("GetLeaderboard", std::move(reply),
          [&](const Request& r) { return ReadLeaderboard(r, statistic, version, maxEntries); });
}

void EmbeddedBackend::GetTitleNews(Reply<TitleNewsResult> reply) {
    Serve("GetTitleNews", std::move(reply), [](const Request& r) {
        TitleNewsResult result;
        const auto rows =
            r.db.Query("SELECT published, title, body FROM news WHERE published <= ? ORDER BY published DESC LIMIT ?",
                       {SecondsOf(r.now), r.rules.newsCount});
        for (const Row& row : rows)
            result.news.push_back({row.Int64(0), row.Text(1), row.Text(2)});
        return result;
    });
}

void EmbeddedBackend::GetPlayerTags(const std::string& playerId, Reply<PlayerTagsResult> reply) {
    Serve("GetPlayerTags", std::move(reply), [&](const Request& r) { return ReadPlayerTags(r, playerId); });
}

void EmbeddedBackend::GetFriends(Reply<FriendListResult> reply) {
    Serve("GetFriends", std::move(reply), ReadFriends);
}

void EmbeddedBackend::RemoveFriend(const std::string& friendId, Reply<Done> reply) {
    Serve("RemoveFriend", std::move(reply), [&](const Request& r) { DropFriend(r, friendId); });
}

void EmbeddedBackend::SetFriendTags(const std::string& friendId, const Strings& tags, Reply<Done> reply) {
    Serve("SetFriendTags", std::move(reply), [&](const Request& r) { TagFriend(r, friendId, tags); });
}

void EmbeddedBackend::CreateSharedGroup(const std::string& groupId, Reply<CreateSharedGroupResult> reply) {
    Serve("CreateSharedGroup", std::move(reply), [&](const Request& r) {
        CreateGroupOfCaller(r, groupId);
        return CreateSharedGroupResult{groupId};
    });
}

void EmbeddedBackend::AddSharedGroupMembers(const std::string& groupId, const Strings& playerIds, Reply<Done> reply) {
    Serve("AddSharedGroupMembers", std::move(reply), [&](const Request& r) { AddGroupMembers(r, groupId, playerIds); });
}

void EmbeddedBackend::RemoveSharedGroupMembers(const std::string& groupId, const Strings& playerIds,
                                               Reply<Done> reply) {
    Serve("RemoveSharedGroupMembers", std::move(reply),
          [&](const Request& r) { RemoveGroupMembers(r, groupId, playerIds); });
}

void EmbeddedBackend::UpdateSharedGroupData(const std::string& groupId, const KeyValues& values, Reply<Done> reply) {
    Serve("UpdateSharedGroupData", std::move(reply), [&](const Request& r) { WriteGroupData(r, groupId, values); });
}

void EmbeddedBackend::GetSharedGroupData(const std::string& groupId, Reply<SharedGroupDataResult> reply) {
    Serve("GetSharedGroupData", std::move(reply), [&](const Request& r) { return ReadGroup(r, groupId); });
}

void EmbeddedBackend::ListGuilds(Reply<GuildListResult> reply) {
    Serve("ListGuilds", std::move(reply), ReadGuildsOfCaller);
}

void EmbeddedBackend::CreateGuild(const std::string& name, Reply<GuildInfo> reply) {
    Serve("CreateGuild", std::move(reply), [&](const Request& r) { return FoundGuild(r, name); });
}

void EmbeddedBackend::DeleteGuild(const EntityKey& guild, Reply<Done> reply) {
    Serve("DeleteGuild", std::move(reply), [&](const Request& r) { DisbandGuild(r, guild); });
}

void EmbeddedBackend::ChangeGuild(EGuildAction action, const EntityKey& guild, const EntityKey& member,
                                  Reply<Done> reply) {
    Serve("ChangeGuild", std::move(reply), [&](const Request& r) { ChangeGuildMember(r, action, guild, member); });
}

// The test asks whether the backend can be reached, and this one can whenever the network is on.
void EmbeddedBackend::FetchDocument(const std::string& /*address*/, std::function<void(std::size_t bytes)> onDone) {
    const Treatment treatment = TreatmentOf("FetchDocument");
    const std::size_t bytes = treatment.outcome == EOutcome::Served ? 1 : 0;
    Engine::Post([onDone = std::move(onDone), bytes] { onDone(bytes); }, FramesToAnswer(treatment));
}

} // namespace ff::host
