// The server code that the game calls by name.
#pragma once

#include "host/backend/Request.h"

namespace ff::host {

FunctionResult CallCloudFunction(const Request& request, const std::string& name, const Parameters& parameters);
FunctionResult RunCloudScript(const Request& request, const std::string& name, const Parameters& parameters);

} // namespace ff::host
