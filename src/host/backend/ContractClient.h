// The game's side of the backend's contract: each call of BackendClient written as the contract declares it, carried
// by a subclass's transport, and its answer read back. The embedded backend carries calls inside the game's process,
// the network backend over HTTP; both answer in the same words.
//
// The client holds the login ticket. When the backend says that it has expired, the client logs in again with the
// identity it last logged in with, and sends the call once more; the game never hears of it.
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/backend/Operations.h"
#include "server/contract/Wire.h"

namespace ff::host {

class ContractClient : public BackendClient {
public:
    using OnAnswer = std::function<void(contract::WireAnswer)>;

    ContractClient();

    void Login(const std::string& titleId, const Identity& identity, bool createAccount,
               Reply<LoginResult> reply) override;
    void ForgetCredentials() override;

    /// The player logged in, or empty.
    const std::string& PlayerId() const { return m_PlayerId; }

protected:
    /// Carries the request to the backend. Calls `onAnswer` exactly once, on the frame loop and in a later frame, with
    /// status 0 if no answer came.
    virtual void Transmit(contract::WireRequest request, OnAnswer onAnswer) = 0;
    /// The ticket that a request sent now would carry.
    const std::string& Ticket() const { return m_Ticket; }
    void Send(contract::AnyCall call) override;

private:
    using OnRenewed = std::function<void(bool isRenewed)>;

    /// Sends an operation of the contract. `label` names it in errors; the operation's name if empty.
    template <class Op>
    void SendAs(const typename Op::Params& params, Reply<typename Op::Result> reply, std::string label = {});

    /// Transmits the request, and if the backend doesn't know its ticket, renews it and transmits once more.
    void Exchange(contract::WireRequest request, bool needsTicket, OnAnswer onAnswer);
    /// Logs in again for a ticket that replaces `stale`, unless that has been done already.
    void Renew(const std::string& stale, OnRenewed onRenewed);
    void FinishRenewal(bool isRenewed);

    /// The game's launch, which the backend tells some things once.
    std::string m_Launch;
    std::string m_Ticket;
    std::string m_PlayerId;
    /// What a renewal logs in with.
    std::optional<contract::Login::Params> m_LastLogin;
    bool m_IsRenewing = false;
    std::vector<OnRenewed> m_AwaitingRenewal;
};

} // namespace ff::host
