// The server code that the game calls by name.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// A function that charges gems or hands out goods is served once for the key that its call carries (see Ledger.h).
FunctionResult CallCloudFunction(const Request& request, const std::string& name, const Parameters& parameters);
FunctionResult RunCloudScript(const Request& request, const std::string& name, const Parameters& parameters);

} // namespace ff::server
