// What the game and the backend agree on about grants: the calls that charge gems or hand out goods.
//
// Each such call carries a key that the game makes and saves before it sends the call. The backend serves a key once
// and keeps its answer in a ledger, so a call sent again, after a lost answer or a restart, is answered as the first
// one was and changes nothing. The game acknowledges a grant once it has saved the goods; until then every login hands
// the grant back, with its parameters and its answer, for the game to hand out what it has not.
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/backend/Deals.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

/// The parameter that carries the key.
inline constexpr std::string_view kGrantKeyParameter = "grantKey";
inline constexpr std::size_t kMaxGrantKeyLength = 64;
/// The most grants that a login hands back, and that one acknowledgement takes. Any more wait for the next round.
inline constexpr std::size_t kMaxGrantsAtOnce = 100;

/// Function names. The acknowledgement takes "keys", a list, and answers how many it ticked off.
inline constexpr std::string_view kAcknowledgeGrants = deal::AcknowledgeGrants::kName;
/// Answers with GrantsText.
inline constexpr std::string_view kGetUnacknowledgedGrants = deal::GetUnacknowledgedGrants::kName;

/// Letters, digits and ". _ : -", at most kMaxGrantKeyLength of them.
bool IsGrantKey(std::string_view key);

/// The parameters without the key, as one text: JSON, with the names in order, so equal parameters give equal text.
std::string ParametersText(const Parameters& parameters);
/// Throws DataError.
Parameters ParseParameters(std::string_view text);

/// A grant as the ledger keeps it.
struct GrantRecord {
    std::string key;
    std::string function;
    Parameters parameters;
    /// Nothing for an answer that carried nothing.
    std::optional<std::string> answer;

    bool operator==(const GrantRecord&) const = default;
};

std::string GrantsText(const std::vector<GrantRecord>& grants);
/// Throws DataError.
std::vector<GrantRecord> ParseGrants(std::string_view text);

} // namespace ff
