#include "host/backend/EmbeddedBackend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "server/contract/Codec.h"
#include "server/rules/CloudFunctions.h"
#include "server/rules/GemVoucher.h"
#include "server/rules/PlayerData.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>

namespace ff::host {

using contract::WireAnswer;
using contract::WireRequest;

namespace {

constexpr int kSuccess = 200;

bool IsCloudCall(const WireRequest& request) {
    return request.operation == contract::CallFunction::kName || request.operation == contract::RunScript::kName;
}

/// The files that SQLite keeps beside a store, which belong to it: its log and the log's index.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

std::unique_ptr<server::Store> OpenChecked(const std::filesystem::path& file) {
    auto store = std::make_unique<server::SqliteStore>(file);
    store->CheckIntegrity();
    server::Migrate(*store);
    return store;
}

/// Renames the store and its companions to a name of their own that tells when, never over another such. Returns the
/// new name of the store. Throws StoreError if the store can't be moved.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    const std::time_t now =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(WallClock::Now()));
    const std::string stamp = FormatCalendar(fmt::gmtime(now), ".damaged-%Y%m%dT%H%M%SZ");
    std::filesystem::path aside = WithSuffix(file, stamp);
    for (int again = 2; std::filesystem::exists(aside); ++again)
        aside = WithSuffix(file, fmt::format("{}-{}", stamp, again));
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        throw server::StoreError(fmt::format("it is damaged and can't be set aside: {}", error.message()));
    for (const char* companion : kCompanions) {
        if (std::filesystem::exists(WithSuffix(file, companion), error))
            std::filesystem::rename(WithSuffix(file, companion), WithSuffix(aside, companion), error);
    }
    return aside;
}

/// The game's own backend serves the players of one device, who need no password to be who they are.
server::BackendRules EmbeddedRules() {
    server::BackendRules rules = server::BackendRules::Load();
    rules.takesProfilesOnTrust = true;
    return rules;
}

} // namespace

EmbeddedBackend::EmbeddedBackend(std::filesystem::path storeFile)
    : m_StoreFile(std::move(storeFile)), m_Service(EmbeddedRules(), m_StoreFile.string()) {}

server::Store& EmbeddedBackend::Store() {
    if (!m_Store) {
        m_Store = OpenStore();
        LoadSecret();
    }
    return *m_Store;
}

// A damaged store would fail every request of every launch, so it is kept aside for whoever wants to look into it, and
// a new one takes its place, where the game's save starts a new account. A path that is no file at all, such as a
// folder or a device, is left as it is.
std::unique_ptr<server::Store> EmbeddedBackend::OpenStore() {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(m_StoreFile, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        m_LocalStore = ELocalStore::Unusable;
        throw server::StoreError("it is not a file");
    }
    try {
        auto store = OpenChecked(m_StoreFile);
        if (m_LocalStore == ELocalStore::Unusable)
            m_LocalStore = ELocalStore::Sound;
        return store;
    } catch (const server::DamagedStore& damage) {
        Log::Error("The backend's store {} is damaged: {}", m_StoreFile.string(), damage.what());
    }
    try {
        const std::filesystem::path aside = SetAside(m_StoreFile);
        Log::Warning("The damaged store is kept as {}, and a new one is made", aside.string());
        auto store = OpenChecked(m_StoreFile);
        m_LocalStore = ELocalStore::Replaced;
        return store;
    } catch (const server::StoreError&) {
        m_LocalStore = ELocalStore::Unusable;
        throw;
    }
}

// Beside the store and apart from it, so that vouchers signed before the store was lost can still be taken up.
void EmbeddedBackend::LoadSecret() {
    std::string& secret = m_Service.Rules().voucherSecret;
    if (!secret.empty())
        return;
    try {
        secret = server::LoadOrMakeSecret(std::filesystem::path(m_StoreFile) += kSecretSuffix);
    } catch (const std::exception& error) {
        Log::Warning("No gem vouchers are given: {}", error.what());
    }
}

EmbeddedBackend::Treatment EmbeddedBackend::TreatmentOf(const std::string& name) const {
    Treatment treatment = m_Interceptor ? m_Interceptor(name) : Treatment{};
    if (!m_IsNetworkOn)
        treatment.outcome = EOutcome::Failed;
    return treatment;
}

int EmbeddedBackend::FramesToAnswer(const Treatment& treatment) const {
    return std::max(1, m_Service.Rules().answerDelayFrames + treatment.extraFrames);
}

WireAnswer EmbeddedBackend::ServeNow(const WireRequest& request, const Treatment& treatment) {
    if (treatment.outcome == EOutcome::Failed)
        return {};
    if (treatment.outcome == EOutcome::Empty)
        return {kSuccess, "null", std::nullopt};
    if (treatment.text && IsCloudCall(request))
        return {kSuccess, contract::Write(FunctionResult{treatment.text, {}}), std::nullopt};

    const contract::WireCall call{request.operation, request.ticket, request.body, contract::ClientHeaderValue(),
                                  "the game's own process"};
    if (call.operation == contract::Login::kName) {
        try {
            m_Upkeep.RunIfDue(Store(), m_Service.Rules());
        } catch (const server::StoreError& error) {
            // The login meets the same failure, and answers it.
            Log::Warning("The upkeep waits for the store: {}", error.what());
        }
    }
    WireAnswer answer = m_Service.Serve([this]() -> server::Store& { return Store(); }, call);
    // The next request opens the store afresh, in case it has been mended or replaced.
    if (answer.status == BackendError::kStatusUnavailable)
        m_Store.reset();
    return answer;
}

void EmbeddedBackend::Transmit(WireRequest request, OnAnswer onAnswer) {
    const Treatment treatment = TreatmentOf(request.label);
    Engine::Post([onAnswer = std::move(onAnswer), answer = ServeNow(request, treatment)] { onAnswer(answer); },
                 FramesToAnswer(treatment));
}

void EmbeddedBackend::SetRecordValue(const std::string& playerId, const std::string& key, const std::string& value) {
    server::PlayerData(Store(), playerId, server::ESection::Record).Set(key, value);
}

// The test asks whether the backend can be reached, and this one can whenever the network is on.
void EmbeddedBackend::FetchDocument(const std::string& /*address*/, std::function<void(std::size_t bytes)> onDone) {
    const Treatment treatment = TreatmentOf("FetchDocument");
    const std::size_t bytes = treatment.outcome == EOutcome::Served ? 1 : 0;
    Engine::Post([onDone = std::move(onDone), bytes] { onDone(bytes); }, FramesToAnswer(treatment));
}

} // namespace ff::host
