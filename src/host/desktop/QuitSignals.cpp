/*
 * The signal handler only posts a semaphore; a listening thread wakes on it, pushes one SDL_QUIT
 * and ends.
 */
#include "host/desktop/QuitSignals.h"

#include <SDL.h>
#include <csignal>
#include <semaphore.h>

namespace ff::host {
namespace {

sem_t g_Signalled;

void QuitWhenSignalled(const std::stop_token& stop) {
    // sem_wait also returns early when a signal interrupts it, so it is tried again.
    while (sem_wait(&g_Signalled) != 0) {
    }
    SDL_Event quit{.type = SDL_QUIT};
    if (!stop.stop_requested())
        SDL_PushEvent(&quit);
}

} // namespace

QuitSignals::QuitSignals() {
    sem_init(&g_Signalled, 0, 0);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { sem_post(&g_Signalled); });
    m_Listener = std::jthread(QuitWhenSignalled);
}

QuitSignals::~QuitSignals() {
    m_Listener.request_stop();
    // Wakes the listener, which sees the stop request and pushes nothing.
    sem_post(&g_Signalled);
}

} // namespace ff::host
