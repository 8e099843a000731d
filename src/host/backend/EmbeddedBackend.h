// A backend that runs inside the game's process, on one SQLite file that several devices may share. Each call goes
// through the contract and the same service that the server runs, only without the network.
//
// A request is served in one transaction at the moment it is sent, so what is sent just before a quit is never lost.
// Only the answer waits for a later frame, as it would on its way back over a network.
#pragma once

#include "host/backend/ContractClient.h"
#include "server/rules/BackendService.h"
#include "server/rules/Upkeep.h"

#include <filesystem>

namespace ff::host {

class EmbeddedBackend final : public ContractClient {
public:
    /// The secret that signs gem vouchers is kept in the store's file name with this added.
    static constexpr const char* kSecretSuffix = ".key";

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

    /// The file is opened by the first request, and again after a request has failed on it. While it can't be,
    /// requests fail. A file that is damaged is renamed `NAME.damaged-TIME` and a new one made in its place.
    explicit EmbeddedBackend(std::filesystem::path storeFile);

    void SetNetworkOn(bool isOn) { m_IsNetworkOn = isOn; }
    void SetInterceptor(Interceptor interceptor) { m_Interceptor = std::move(interceptor); }
    server::BackendRules& Rules() { return m_Service.Rules(); }
    /// Changes a player's record as support would: "GemAmount", "CustomGemAdd", "CustomCall"... Throws StoreError.
    void SetRecordValue(const std::string& playerId, const std::string& key, const std::string& value);

    void FetchDocument(const std::string& address, std::function<void(std::size_t bytes)> onDone) override;
    ELocalStore LocalStore() const override { return m_LocalStore; }

protected:
    void Transmit(contract::WireRequest request, OnAnswer onAnswer) override;

private:
    contract::WireAnswer ServeNow(const contract::WireRequest& request, const Treatment& treatment);
    Treatment TreatmentOf(const std::string& name) const;
    int FramesToAnswer(const Treatment& treatment) const;
    server::Store& Store();
    std::unique_ptr<server::Store> OpenStore();
    void LoadSecret();

    std::filesystem::path m_StoreFile;
    std::unique_ptr<server::Store> m_Store;
    server::BackendService m_Service;
    /// With no process of its own to keep the store, it does the upkeep before a login when it is due.
    server::UpkeepSchedule m_Upkeep;
    Interceptor m_Interceptor;
    bool m_IsNetworkOn = true;
    ELocalStore m_LocalStore = ELocalStore::Sound;
};

} // namespace ff::host
