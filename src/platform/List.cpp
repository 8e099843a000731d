/*
 * Throws `std::out_of_range` with the rejected index and the list's count in its message.
 */
#include "platform/List.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ff {

void RaiseIndexFault(std::int64_t index, std::size_t count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

} // namespace ff
