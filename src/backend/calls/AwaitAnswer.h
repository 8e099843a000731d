// Hands a screen the answer to its own cloud call, once, and no other.
//
//     AwaitAnswer(PlayFabLogin::Server_RateGame(true), this, &RateScreen::ServerRateGameCallback);
#pragma once

#include "core/events/CEventManager.h"
#include "core/events/RewardEvents.h"

#include <functional>
#include <map>

namespace ff {

namespace detail {

template <std::derived_from<CallAnswer> Record>
class AnswerRouter : public Tracked {
public:
    static void Await(RequestId request, std::function<void(const Record&)> handler) {
        static AnswerRouter router;
        router.m_Waiting[request] = std::move(handler);
        CEventManager::AddListener(&router, &AnswerRouter::Deliver);
    }

private:
    void Deliver(const Record& answer) {
        if (const auto waiting = m_Waiting.extract(answer.m_RequestId))
            waiting.mapped()(answer);
    }

    std::map<RequestId, std::function<void(const Record&)>> m_Waiting;
};

} // namespace detail

/// Calls `handler` with the answer to `request`, if `owner` still exists by then, shown or hidden. Returns false when
/// no request was sent, so that none will come. Several requests may be awaited at once.
template <class Record, class Handler>
bool AwaitAnswer(RequestId request, const Tracked* owner, Handler handler) {
    if (request == kNoRequest)
        return false;
    detail::AnswerRouter<Record>::Await(request, Guarded(owner, std::move(handler)));
    return true;
}

template <class Owner, class Class, class Record>
bool AwaitAnswer(RequestId request, Owner* owner, void (Class::*method)(const Record&)) {
    return AwaitAnswer<Record>(request, owner, [owner, method](const Record& answer) { (owner->*method)(answer); });
}

} // namespace ff
