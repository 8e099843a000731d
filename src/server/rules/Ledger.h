// The grants that the backend has served: each function call that charges gems or hands out goods, under the key
// that the caller's game gave it, with its answer, until the game says that it has saved the goods.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// Serves a granting function once for its key: the first call runs `serve` and books its answer, and every later one
/// with the same key and parameters gets that answer again and changes nothing. A key that was booked with other
/// parameters is refused. A key that is missing or malformed refuses the request.
FunctionResult ServeGrantOnce(const Request& request, const std::string& function, const Parameters& parameters,
                              const std::function<FunctionResult()>& serve);

/// Ticks off the caller's grants whose goods the game has saved, and forgets those ticked off long ago. Returns how
/// many of `keys` were waiting.
int AcknowledgeGrants(const Request& request, const Strings& keys);

/// The caller's grants that wait for an acknowledgement, oldest first, as GrantsText.
std::string UnacknowledgedGrants(const Request& request);

} // namespace ff::server
