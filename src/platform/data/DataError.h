// Thrown when a table, a setting or a stored file is not what its reader expects.
#pragma once

#include <stdexcept>

namespace ff {

/// The message names the file and the place: "items.json: items[3].name: is missing".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ff
