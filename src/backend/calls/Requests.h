// What every request of the backend link has in common.
#pragma once

#include "backend/login/PlayFabLogin.h"
#include "platform/Service.h"
#include "platform/backend/BackendClient.h"

namespace ff {

using ErrorHandler = std::function<void(const BackendErrorPtr& error)>;

inline BackendClient& Backend() {
    return Service<BackendClient>::Get();
}

void LogBackendError(const BackendErrorPtr& error);

/// What became of the backend's store on this device, if it keeps one there.
inline ELocalStore LocalBackendStore() {
    const BackendClient* backend = Service<BackendClient>::Find();
    return backend ? backend->LocalStore() : ELocalStore::Sound;
}

/// A reply that logs its error, and that is dropped if the player has logged out meanwhile: what it says is about
/// another account. `onResult` gets null for an answer that carried nothing.
template <class Result>
Reply<Result> MakeReply(decltype(Reply<Result>::onResult) onResult = {}, ErrorHandler onError = {}) {
    const int login = PlayFabLogin::m_LoginSerial;
    return {[login, onResult = std::move(onResult)](std::shared_ptr<const Result> result) {
                if (onResult && login == PlayFabLogin::m_LoginSerial)
                    onResult(std::move(result));
            },
            [login, onError = std::move(onError)](const BackendErrorPtr& error) {
                LogBackendError(error);
                if (onError && login == PlayFabLogin::m_LoginSerial)
                    onError(error);
            }};
}

/// The handlers of a cloud function or script. Exactly one of the first three runs; any may be left out.
struct TextHandlers {
    std::function<void(const std::string& text)> onText;
    std::function<void()> onEmpty;
    std::function<void()> onError;
    /// Runs before it, whichever it is.
    std::function<void()> onEnd;
};

Reply<FunctionResult> MakeTextReply(TextHandlers handlers);

/// Does nothing without a valid login.
void CallFunction(const std::string& name, const Parameters& parameters = {}, TextHandlers handlers = {});

} // namespace ff
