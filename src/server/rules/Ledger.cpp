#include "server/rules/Ledger.h"

#include "platform/backend/Grants.h"

#include <fmt/format.h>

namespace ff::server {
namespace {

/// An acknowledged grant is kept this long, so that a call that was held up somewhere on the way still finds it.
constexpr std::int64_t kSecondsKeptAfterAcknowledged = std::int64_t{30} * 86400;

/// Tells two sets of parameters apart without keeping both: 64 bits of FNV-1a over the function and its parameters.
std::string Fingerprint(std::string_view function, std::string_view parameters) {
    constexpr std::uint64_t kOffset = 14'695'981'039'346'656'037ULL;
    constexpr std::uint64_t kPrime = 1'099'511'628'211ULL;
    std::uint64_t hash = kOffset;
    for (const std::string_view part : {function, std::string_view("\n"), parameters})
        for (const char character : part)
            hash = (hash ^ static_cast<unsigned char>(character)) * kPrime;
    return fmt::format("{:016x}", hash);
}

} // namespace

FunctionResult ServeGrantOnce(const Request& request, const std::string& function, const Parameters& parameters,
                              const std::function<FunctionResult()>& serve) {
    const std::string& key = Parameter<std::string>(parameters, std::string(kGrantKeyParameter));
    Require(IsGrantKey(key), EBackendError::InvalidRequest, "The grant's key is malformed");
    const std::string text = ParametersText(parameters);
    // The backend takes the destiny level from the save, not from the call, so a call sent again after the power rose
    // is the same call. Grants booked before that was so were told apart by it too.
    Parameters read = parameters;
    read.erase("DestinyLevel");
    const std::string fingerprint = Fingerprint(function, ParametersText(read));

    // The key is taken first, so that of two calls with the same key the second finds it taken, and waits for the
    // first to end, where the two would otherwise both serve the call before either had written it down.
    const bool isNew = request.db
                           .First("INSERT INTO grants (player, key, function_name, fingerprint, parameters, answer, "
                                  "acknowledged, granted) VALUES (?, ?, ?, ?, ?, '', 0, ?) "
                                  "ON CONFLICT (player, key) DO NOTHING RETURNING 1",
                                  {request.Caller(), key, function, fingerprint, text, SecondsOf(request.now)})
                           .has_value();
    if (!isNew) {
        const auto booked = request.db.First("SELECT fingerprint, answer FROM grants WHERE player = ? AND key = ?",
                                             {request.Caller(), key});
        Require(booked && (booked->Text(0) == fingerprint || booked->Text(0) == Fingerprint(function, text)),
                EBackendError::AlreadyExists, "The grant's key was used for another call");
        return {booked->Text(1)};
    }
    FunctionResult result = serve();
    if (result.value && !result.value->empty())
        request.db.ExecuteLater("UPDATE grants SET answer = ? WHERE player = ? AND key = ?",
                                {*result.value, request.Caller(), key});
    return result;
}

int AcknowledgeGrants(const Request& request, const Strings& keys) {
    Require(keys.size() <= kMaxGrantsAtOnce, EBackendError::InvalidRequest, "Too many keys at once");
    int acknowledged = 0;
    for (const std::string& key : keys) {
        Require(IsGrantKey(key), EBackendError::InvalidRequest, "A grant's key is malformed");
        acknowledged +=
            request.db.Execute("UPDATE grants SET acknowledged = 1 WHERE player = ? AND key = ? AND acknowledged = 0",
                               {request.Caller(), key});
    }
    request.db.Execute("DELETE FROM grants WHERE player = ? AND acknowledged = 1 AND granted < ?",
                       {request.Caller(), SecondsOf(request.now) - kSecondsKeptAfterAcknowledged});
    return acknowledged;
}

std::string UnacknowledgedGrants(const Request& request) {
    const auto rows = request.db.Query("SELECT key, function_name, parameters, answer FROM grants "
                                       "WHERE player = ? AND acknowledged = 0 ORDER BY granted, key LIMIT ?",
                                       {request.Caller(), static_cast<std::int64_t>(kMaxGrantsAtOnce)});
    std::vector<GrantRecord> grants;
    for (const Row& row : rows)
        grants.push_back({row.Text(0), row.Text(1), ParseParameters(row.Text(2)), row.Text(3)});
    return GrantsText(grants);
}

} // namespace ff::server
