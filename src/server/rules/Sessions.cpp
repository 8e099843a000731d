#include "server/rules/Sessions.h"

#include "server/rules/SecureRandom.h"
#include "server/rules/Sha256.h"

namespace ff::server {
namespace {

/// 256 bits, far beyond guessing.
constexpr std::size_t kTicketBytes = 32;
constexpr std::size_t kMaxLaunchBytes = 64;

ServerTime ExpiryOfNew(const Request& request) {
    return request.now + std::chrono::days{request.rules.ticketDays};
}

} // namespace

OpenedSession OpenSession(const Request& request) {
    const Session& session = request.session;
    Require(!session.launch.empty() && session.launch.size() <= kMaxLaunchBytes, EBackendError::InvalidRequest,
            "The launch id is empty or too long");
    OpenedSession opened{SecureRandomHex(kTicketBytes), ExpiryOfNew(request)};
    const std::int64_t expires = SecondsOf(opened.expires);
    request.db.ExecuteLater(
        "INSERT INTO sessions (ticket_hash, player, launch, expires, device, device_kind) VALUES (?, ?, ?, ?, ?, ?)",
        {Sha256Hex(opened.ticket), session.playerId, session.launch, expires, session.device, session.deviceKind});
    // What the launch has been told lasts as long as its newest ticket.
    request.db.ExecuteLater("UPDATE told_time_away SET expires = ? WHERE launch = ?", {expires, session.launch});
    return opened;
}

std::optional<Session> FindSession(Store& db, const std::string& ticket, ServerTime now) {
    if (ticket.empty())
        return std::nullopt;
    // A change holds the player that it serves from the statement that finds them. The ticket names its session,
    // and the time only says whether it has expired.
    const std::string hash = Sha256Hex(ticket);
    const Store::Value values[] = {hash, SecondsOf(now)};
    const auto row =
        db.FirstHolding("SELECT player, launch, device, device_kind FROM sessions JOIN accounts ON player = id "
                        "WHERE ticket_hash = ? AND expires > ?",
                        values, 1, kPlayerHoldPrefix, "player");
    return row ? std::optional(Session{row->Text(0), row->Text(1), row->Text(2), row->Text(3)}) : std::nullopt;
}

bool TakeFirstTimeAwayTelling(const Request& request) {
    return request.db.Execute(
               "INSERT INTO told_time_away (launch, player, expires) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
               {request.session.launch, request.Caller(), SecondsOf(ExpiryOfNew(request))}) == 1;
}

} // namespace ff::server
