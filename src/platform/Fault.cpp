/*
 * Throws faults, and tallies and passes on those that are reported.
 */
#include "platform/Fault.h"

#include <stdexcept>

#include "platform/Log.h"

namespace ff {

namespace {
int g_Count = 0;
std::function<void(const std::string&)> g_Observer;
} // namespace

void RaiseFault(std::string_view what) {
    throw std::logic_error(std::string(what));
}

void Faults::Report(const std::string& what) {
    // Counted and logged before the observer is called, so it already finds this fault in the
    // count.
    ++g_Count;
    Log::Error("Fault: {}", what);
    if (g_Observer)
        g_Observer(what);
}

int Faults::Count() {
    return g_Count;
}

void Faults::SetObserver(std::function<void(const std::string&)> observer) {
    g_Observer = std::move(observer);
}

} // namespace ff
