/*
 * Sends named functions to the backend, sorts their answers into text, empty and error, and
 * remembers whether the backend has run out of room. CallFunction passes its handlers to
 * MakeTextReply, which builds on MakeReply, so errors are logged and answers for an earlier login
 * are dropped. LogBackendError raises the shared room flag, and only SetBackendShortOfRoom can
 * lower it.
 */
#include "backend/calls/Requests.h"

#include "platform/Log.h"

namespace ff {
namespace {

void RunIfSet(const std::function<void()>& handler) {
    if (handler)
        handler();
}

bool g_IsShortOfRoom = false;

} // namespace

void LogBackendError(const BackendErrorPtr& error) {
    if (error->status == BackendError::kStatusNoRoom)
        g_IsShortOfRoom = true;
    // Finding nothing is no fault: every new player's first login ends that way.
    if (error->code == EBackendError::NotFound)
        Log::Info("{}", error->Report());
    else
        Log::Warning("Opps Something went wrong: {}", error->Report());
}

bool IsBackendShortOfRoom() {
    return g_IsShortOfRoom;
}

void SetBackendShortOfRoom(bool isShort) {
    g_IsShortOfRoom = isShort;
}

Reply<FunctionResult> MakeTextReply(TextHandlers handlers) {
    const auto onResult = [handlers](const std::shared_ptr<const FunctionResult>& result) {
        RunIfSet(handlers.onEnd);
        if (!result || !result->value)
            RunIfSet(handlers.onEmpty);
        else if (handlers.onText)
            handlers.onText(*result->value);
    };
    // The handlers can be moved here because onResult already holds its own copy.
    return MakeReply<FunctionResult>(onResult, [handlers = std::move(handlers)](const BackendErrorPtr&) {
        RunIfSet(handlers.onEnd);
        RunIfSet(handlers.onError);
    });
}

void CallFunction(const std::string& name, const Parameters& parameters, TextHandlers handlers) {
    if (PlayFabLogin::PlayerLoginIsValid())
        Backend().Call<contract::CallFunction>({name, parameters}, MakeTextReply(std::move(handlers)));
}

} // namespace ff
