// The engine is not linked into the fuzzer. A fault that it would contain is a finding here.

#include "platform/List.h"

#include <cstdlib>

void ff::RaiseIndexFault(std::int64_t, std::size_t) {
    std::abort();
}
