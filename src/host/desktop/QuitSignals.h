// Turns SIGINT, SIGTERM and SIGHUP into the event that closes the window, so that the game saves as it ends.
#pragma once

#include <thread>

namespace ff::host {

/// A handler may not queue an event, so a thread does it. The window can then sleep without ever looking for a signal.
/// There is one at a time, and it lives while a window is open.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    std::jthread m_Listener;
};

} // namespace ff::host
