/*
 * Turns typed calls into wire requests and wire answers back into typed replies, and keeps the
 * login alive between them. Send picks a label and passes the call to SendAs, which writes it and
 * hands it to Exchange. Exchange transmits it and, when the ticket is refused, has Renew log in
 * again and then sends the request a second time. Login stores the ticket, the player and the
 * parameters that this renewal depends on.
 */
#include "host/backend/ContractClient.h"

#include "platform/Application.h"
#include "platform/Service.h"
#include "platform/device/Device.h"
#include "server/contract/Codec.h"
#include "server/rules/SecureRandom.h"

namespace ff::host {

namespace op = contract;
using contract::WireAnswer;
using contract::WireRequest;

namespace {

constexpr std::size_t kLaunchBytes = 16;

// Calls at most one of the two callbacks, and either may be unset. A result can be null without an
// error, so receivers must check it.
template <class Result>
void Deliver(const Reply<Result>& reply, const contract::Outcome<Result>& outcome) {
    if (outcome.error && reply.onError)
        reply.onError(outcome.error);
    else if (!outcome.error && reply.onResult)
        reply.onResult(outcome.result);
}

/// The device that holds the play lease while it plays, when the host has told which device the game runs on.
std::optional<op::PlayDevice> ThisDevice() {
    const Device* device = Service<Device>::Find();
    if (device == nullptr || device->uniqueId.empty())
        return std::nullopt;
    // The page is tested first, so a page on a desktop counts as "browser". A device kind that is
    // not named here falls through to "android".
    const char* kind = Application::m_IsPage                               ? "browser"
                       : Application::m_DeviceKind == EDeviceKind::Desktop ? "desktop"
                       : Application::m_DeviceKind == EDeviceKind::Ios     ? "ios"
                                                                           : "android";
    return op::PlayDevice{device->uniqueId, kind};
}

} // namespace

ContractClient::ContractClient() : m_Launch(server::SecureRandomHex(kLaunchBytes)) {}

template <class Op>
void ContractClient::SendAs(const typename Op::Params& params, Reply<typename Op::Result> reply, std::string label) {
    if (label.empty())
        label = Op::kName;
    WireRequest request{std::string(Op::kName), label, contract::Write(params),
                        Op::kNeedsTicket ? m_Ticket : std::string(), Op::kIsRead};
    Exchange(std::move(request), Op::kNeedsTicket,
             [reply = std::move(reply), label = std::move(label)](const WireAnswer& answer) {
                 Deliver(reply, contract::ReadAnswer<Op>(answer, label));
             });
}

void ContractClient::Exchange(WireRequest request, bool needsTicket, OnAnswer onAnswer) {
    // Transmit consumes the request, so a copy is kept for a second sending. The player is noted
    // now too, since another may be logged in by the time the answer comes.
    WireRequest again = request;
    Transmit(std::move(request), [this, needsTicket, again = std::move(again), onAnswer = std::move(onAnswer),
                                  sender = m_PlayerId](WireAnswer answer) mutable {
        if (!needsTicket || answer.status != BackendError::kStatusNotLoggedIn || sender.empty()) {
            onAnswer(std::move(answer));
            return;
        }
        // Copied out first, because `again` is moved into the callback within the same call.
        const std::string stale = again.ticket;
        Renew(stale, [this, again = std::move(again), onAnswer = std::move(onAnswer), answer = std::move(answer),
                      sender](bool isRenewed) mutable {
            // Only once, and only for whoever sent it.
            if (!isRenewed || m_PlayerId != sender) {
                onAnswer(std::move(answer));
                return;
            }
            again.ticket = m_Ticket;
            // The caller's own callback goes in directly, so a second refusal reaches the caller
            // and starts no further renewal.
            Transmit(std::move(again), std::move(onAnswer));
        });
    });
}

void ContractClient::Renew(const std::string& stale, OnRenewed onRenewed) {
    // Say two calls went out with ticket A and both were refused. The first renewal brings B; if
    // the second refusal arrives after that, A is no longer current and the call can be resent
    // without another login.
    if (!m_Ticket.empty() && m_Ticket != stale) {
        onRenewed(true);
        return;
    }
    if (!m_LastLogin) {
        onRenewed(false);
        return;
    }
    // Queued before the check, so that refusals arriving during a renewal share its one login and
    // are answered together by FinishRenewal.
    m_AwaitingRenewal.push_back(std::move(onRenewed));
    if (m_IsRenewing)
        return;
    m_IsRenewing = true;
    const std::string player = m_PlayerId;
    WireRequest login{
        std::string(op::Login::kName), std::string(op::Login::kName), contract::Write(*m_LastLogin), {}, false};
    // Goes straight to Transmit and not through Exchange, so a refused login cannot set off
    // another renewal.
    Transmit(std::move(login), [this, player](const WireAnswer& answer) {
        const auto outcome = contract::ReadAnswer<op::Login>(answer, op::Login::kName);
        // The identity may have moved to another account since, and that is no renewal.
        const bool isRenewed = outcome.result && outcome.result->login.playerId == player && m_PlayerId == player;
        if (isRenewed)
            m_Ticket = outcome.result->ticket;
        FinishRenewal(isRenewed);
    });
}

void ContractClient::FinishRenewal(bool isRenewed) {
    // The flag is cleared and the list emptied before any callback runs, since a callback may send
    // calls or ask for a renewal, which would add to the list during the loop.
    m_IsRenewing = false;
    for (const OnRenewed& onRenewed : std::exchange(m_AwaitingRenewal, {}))
        onRenewed(isRenewed);
}

void ContractClient::Login(const std::string& titleId, const Identity& identity, bool createAccount,
                           Reply<LoginResult> reply) {
    op::Login::Params params{titleId, identity, createAccount, m_Launch, ThisDevice()};
    SendAs<op::Login>(params, {[this, params, reply](std::shared_ptr<const op::TicketedLogin> result) mutable {
                                   if (result) {
                                       // Stored before the reply is called, so that calls made
                                       // from it carry the new ticket. A failed or null login
                                       // leaves the earlier ticket and player in place.
                                       m_Ticket = result->ticket;
                                       m_PlayerId = result->login.playerId;
                                       // A renewal finds the account, and never makes one.
                                       params.createAccount = false;
                                       m_LastLogin = std::move(params);
                                   }
                                   if (reply.onResult)
                                       reply.onResult(result ? std::make_shared<LoginResult>(result->login) : nullptr);
                               },
                               reply.onError});
}

// Clearing the player also stops work under way: a renewal still out no longer matches and is
// discarded, and a refused call is not sent again.
void ContractClient::ForgetCredentials() {
    m_Ticket.clear();
    m_PlayerId.clear();
    m_LastLogin.reset();
}

void ContractClient::Send(contract::AnyCall call) {
    std::visit(
        [this]<class Op>(contract::Call<Op>& pending) {
            // A cloud call is known by the function or script that it runs, and reading the record is a request of
            // its own to the game; so are they in the log.
            std::string label;
            // For other operations the label stays empty, and SendAs puts in the operation's name.
            if constexpr (std::is_same_v<Op, op::CallFunction> || std::is_same_v<Op, op::RunScript>)
                label = pending.params.name;
            else if constexpr (std::is_same_v<Op, op::GetUserData>)
                label = pending.params.kind == EUserData::ReadOnly ? "GetUserReadOnlyData" : "GetUserData";
            SendAs<Op>(pending.params, std::move(pending.reply), std::move(label));
        },
        call);
}

} // namespace ff::host
