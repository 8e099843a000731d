#include "host/backend/EmbeddedBackend.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "server/contract/Codec.h"
#include "server/rules/CloudFunctions.h"
#include "server/rules/GemVoucher.h"
#include "server/rules/PlayerData.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

namespace ff::host {

using contract::WireAnswer;
using contract::WireRequest;

namespace {

constexpr int kSuccess = 200;

bool IsCloudCall(const WireRequest& request) {
    return request.operation == contract::CallFunction::kName || request.operation == contract::RunScript::kName;
}

} // namespace

EmbeddedBackend::EmbeddedBackend(std::filesystem::path storeFile)
    : m_StoreFile(std::move(storeFile)), m_Service(server::BackendRules::Load(), m_StoreFile.string()) {}

server::Store& EmbeddedBackend::Store() {
    if (!m_Store) {
        auto store = std::make_unique<server::SqliteStore>(m_StoreFile);
        server::Migrate(*store);
        m_Store = std::move(store);
        LoadSecret();
    }
    return *m_Store;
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
