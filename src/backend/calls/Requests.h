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

/// Logs the error, and notes whether it says that the backend has no room for changes.
void LogBackendError(const BackendErrorPtr& error);

/// The backend has refused a change for want of room on its disk, and taken none since. Purchases, rewards and the
/// cloud copy then wait.
bool IsBackendShortOfRoom();
/// False for an answer that shows that a change was taken, a login or a part of the cloud copy, and for a new game.
void SetBackendShortOfRoom(bool isShort);

/// What became of the backend's store on this device, if it keeps one there.
inline ELocalStore LocalBackendStore() {
    const BackendClient* backend = Service<BackendClient>::Find();
    return backend ? backend->LocalStore() : ELocalStore::Sound;
}

/// The server that the game plays on, or empty when it plays on this device alone.
inline std::string BackendServerAddress() {
    const BackendClient* backend = Service<BackendClient>::Find();
    return backend ? backend->ServerAddress() : std::string();
}

/// A reply that logs and notes its error, and that is dropped if the player has logged out meanwhile: what it says is
/// about another account. `onResult` gets null for an answer that carried nothing.
template <class Result>
Reply<Result> MakeReply(decltype(Reply<Result>::onResult) onResult = {}, ErrorHandler onError = {}) {
    const int login = PlayFabLogin::m_LoginSerial;
    return {[login, onResult = std::move(onResult)](std::shared_ptr<const Result> result) {
                if (onResult && login == PlayFabLogin::m_LoginSerial)
                    onResult(std::move(result));
            },
            [login, onError = std::move(onError)](const BackendErrorPtr& error) {
                LogBackendError(error);
                if (login != PlayFabLogin::m_LoginSerial)
                    return;
                // Whatever was asked, another device plays the shop now.
                if (error->code == EBackendError::LeaseLost)
                    PlayFabLogin::OnPlayLeaseLost();
                if (onError)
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
