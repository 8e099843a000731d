// The log line that ends every request to one of the device's services.
#pragma once

#include "platform/Log.h"

#include <string_view>

namespace ff {

/// `request` goes on from "Request": "to load achievements". True if there was no error.
inline bool LogRequestResult(std::string_view request, std::string_view error) {
    if (error.empty())
        Log::Info("Request {} finished successfully.", request);
    else
        Log::Warning("Request {} failed with error. Error: {}", request, error);
    return error.empty();
}

} // namespace ff
