// The server code that the game calls by name.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

FunctionResult CallCloudFunction(const Request& request, const std::string& name, const Parameters& parameters);
/// A function that charges or pays for something that the game hands out when it hears the answer. Such a function
/// is served in the frame of its answer, which the game applies and saves in that same frame: a game that stops
/// before then has neither paid nor been given anything.
bool IsServedWithItsAnswer(const std::string& name, const Parameters& parameters);
FunctionResult RunCloudScript(const Request& request, const std::string& name, const Parameters& parameters);

} // namespace ff::server
