/*
 * Creates and frees the shared life flag, and raises empty-handle faults.
 */
#include "platform/Handle.h"

#include <fmt/format.h>

#include "platform/Fault.h"

namespace ff::detail {

Life Life::Begin() {
    Life life;
    // The state starts with one share, this one.
    life.m_State = new State;
    return life;
}

void Life::Free() {
    delete m_State;
}

void RaiseEmptyHandleFault(const char* where) {
    RaiseFault(fmt::format("an empty handle was used: {}", where));
}

} // namespace ff::detail
