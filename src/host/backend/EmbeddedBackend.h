// A backend that runs inside the game's process, on one SQLite file that several devices may share.
//
// A request is served in one transaction at the moment it is sent, so what is sent just before a quit is never lost.
// Only the answer waits for a later frame, as it would on its way back over a network.
#pragma once

#include "server/rules/Request.h"
#include "server/store/Store.h"

#include <filesystem>

namespace ff::host {

class EmbeddedBackend final : public BackendClient {
public:
    enum class EOutcome {
        Served,
        Failed, ///< Not served, and answered with an error.
        Empty,  ///< Not served, and answered with nothing.
    };

    struct Treatment {
        EOutcome outcome = EOutcome::Served;
        int extraFrames = 0;
        /// For a function or script: answer with this text instead of running it.
        std::optional<std::string> text;
    };

    /// Is told of every request: a function or script by its own name, any other by the name of its operation here,
    /// with "GetUserReadOnlyData" for reading the record.
    using Interceptor = std::function<Treatment(const std::string& request)>;

    /// The file is opened by the first request. While it can't be, requests fail.
    explicit EmbeddedBackend(std::filesystem::path storeFile);

    void SetNetworkOn(bool isOn) { m_IsNetworkOn = isOn; }
    void SetInterceptor(Interceptor interceptor) { m_Interceptor = std::move(interceptor); }
    server::BackendRules& Rules() { return m_Rules; }
    /// Changes a player's record as support would: "GemAmount", "CustomGemAdd", "CustomCall"... Throws StoreError.
    void SetRecordValue(const std::string& playerId, const std::string& key, const std::string& value);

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

    void FetchDocument(const std::string& address, std::function<void(std::size_t bytes)> onDone) override;

private:
    template <class Result>
    struct Answer {
        std::shared_ptr<const Result> result;
        BackendErrorPtr error;
    };

    template <class Result, class Handler>
    Answer<Result> Run(const std::string& name, const Treatment& treatment, const Handler& handler);
    template <class Result>
    static void Deliver(Reply<Result> reply, const Answer<Result>& answer);
    int FramesToAnswer(const Treatment& treatment) const;
    template <class Result, class Handler>
    void Serve(const std::string& name, Reply<Result> reply, Handler handler);
    Treatment TreatmentOf(const std::string& name) const;
    /// Runs `work` in a transaction. Returns why it failed, or null.
    BackendErrorPtr Transact(const std::string& name, const std::function<void(const server::Request&)>& work);
    server::Store& Store();

    std::filesystem::path m_StoreFile;
    std::unique_ptr<server::Store> m_Store;
    server::BackendRules m_Rules = server::BackendRules::Load();
    server::Session m_Session;
    Interceptor m_Interceptor;
    bool m_IsNetworkOn = true;
};

} // namespace ff::host
