/*
 * Listens on the bus while active and writes a log line when the backend's data has loaded;
 * nothing is sent anywhere.
 */
#include "services/analytics/FirebaseAnalytic.h"

#include "core/events/AppEvents.h"
#include "platform/Log.h"

namespace ff {

void FirebaseAnalytic::OnActivated() {
    CEventManager::ListenWhileActive(this, &FirebaseAnalytic::OnFinishPlayfabDataLoading);
}

void FirebaseAnalytic::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    Log::Info("The backend's data has loaded");
}

} // namespace ff
