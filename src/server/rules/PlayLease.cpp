#include "server/rules/PlayLease.h"

#include "server/rules/CloudCopies.h"
#include "server/rules/Sha256.h"
#include "server/rules/Upkeep.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace ff::server {
namespace {

/// A device's id is hashed, so its length costs nothing kept; this only bounds what a caller may send.
constexpr std::size_t kMaxDeviceIdBytes = 256;
constexpr std::array<std::string_view, 4> kDeviceKinds = {"desktop", "browser", "android", "ios"};

/// What an older game, which names no device, plays on: its identity tells.
std::string_view KindOf(EIdentityKind kind) {
    switch (kind) {
    case EIdentityKind::AndroidDevice:
    case EIdentityKind::AndroidGameService: return "android";
    case EIdentityKind::IosDevice:
    case EIdentityKind::IosGameService: return "ios";
    case EIdentityKind::Custom: break;
    }
    return "desktop";
}

/// One account's lease as the store keeps it. No holder once the holder has released it.
struct Kept {
    std::string holder;
    std::string holderKind;
    std::int64_t seen = 0;
    /// The device that asked for the lease, when it first asked and when it last did.
    std::string asker;
    std::string askerKind;
    std::int64_t asked = 0;
    std::int64_t askSeen = 0;

    bool IsHeldBy(const std::string& device) const { return !holder.empty() && holder == device; }
    /// A clock that went back leaves `seen` ahead of it: the holder counts as there.
    bool HasLapsed(std::int64_t now) const { return holder.empty() || now - seen >= kLeaseLapseSeconds; }
    /// An asker that has stopped asking for as long as a holder's lease lasts has gone, and its ask with it.
    bool IsAsked(std::int64_t now) const { return !asker.empty() && now - askSeen < kLeaseLapseSeconds; }

    void ForgetAsk() {
        asker.clear();
        askerKind.clear();
        asked = askSeen = 0;
    }
    void GiveTo(const Session& session, std::int64_t now) {
        // What was asked of another holder is no longer asked of this one.
        if (!IsHeldBy(session.device) || asker == session.device)
            ForgetAsk();
        holder = session.device;
        holderKind = session.deviceKind;
        seen = now;
    }
};

std::optional<Kept> Read(Store& db, const std::string& player) {
    const auto row = db.First("SELECT holder, holder_kind, seen, asker, asker_kind, asked, ask_seen FROM play_leases "
                              "WHERE player = ?",
                              {player});
    if (!row)
        return std::nullopt;
    return Kept{row->Text(0), row->Text(1), row->Int64(2), row->Text(3), row->Text(4), row->Int64(5), row->Int64(6)};
}

void Write(Store& db, const std::string& player, const Kept& kept) {
    db.Execute("INSERT INTO play_leases (player, holder, holder_kind, seen, asker, asker_kind, asked, ask_seen) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player) DO UPDATE SET holder = excluded.holder, "
               "holder_kind = excluded.holder_kind, seen = excluded.seen, asker = excluded.asker, "
               "asker_kind = excluded.asker_kind, asked = excluded.asked, ask_seen = excluded.ask_seen",
               {player, kept.holder, kept.holderKind, kept.seen, kept.asker, kept.askerKind, kept.asked, kept.askSeen});
}

PlayLease Answer(const Request& request, const Kept& kept, std::int64_t now) {
    const bool isHeld = kept.IsHeldBy(request.session.device);
    return {.isHeld = isHeld,
            .isAsked = isHeld && kept.IsAsked(now) && kept.asker != request.session.device,
            .holderKind = kept.holder.empty() ? std::string() : kept.holderKind,
            .holderSeen = kept.seen,
            .holderAway = std::max<std::int64_t>(0, now - kept.seen),
            .cloudVersion = CloudVersion(request.db, request.Caller())};
}

/// A ticket given before devices were kept names none: its game logs in again, and has one.
void RequireDevice(const Session& session) {
    Require(!session.device.empty(), EBackendError::NotLoggedIn, "The login is older than the play lease");
}

} // namespace

void SetSessionDevice(Session& session, const std::optional<contract::PlayDevice>& device, const Identity& identity) {
    if (!device) {
        session.device = Sha256Hex(fmt::format("{}:{}", static_cast<int>(identity.kind), identity.id));
        session.deviceKind = KindOf(identity.kind);
        return;
    }
    Require(!device->id.empty() && device->id.size() <= kMaxDeviceIdBytes, EBackendError::InvalidRequest,
            "The device's id is empty or too long");
    Require(std::ranges::find(kDeviceKinds, device->kind) != kDeviceKinds.end(), EBackendError::InvalidRequest,
            "The device's kind is not one that the game knows");
    session.device = Sha256Hex(device->id);
    session.deviceKind = device->kind;
}

PlayLease TakeLeaseAtLogin(const Request& request) {
    RequireDevice(request.session);
    const std::int64_t now = SecondsOf(UpkeepTime(request.db));
    Kept kept = Read(request.db, request.Caller()).value_or(Kept{});
    if (kept.IsHeldBy(request.session.device) || kept.HasLapsed(now)) {
        kept.GiveTo(request.session, now);
        Write(request.db, request.Caller(), kept);
    }
    return Answer(request, kept, now);
}

PlayLease ServeLease(const Request& request, ELeaseAction action) {
    RequireDevice(request.session);
    const std::string& device = request.session.device;
    const std::int64_t now = SecondsOf(UpkeepTime(request.db));
    std::optional<Kept> found = Read(request.db, request.Caller());
    Kept kept = found.value_or(Kept{});
    switch (action) {
    case ELeaseAction::Keep:
        if (!kept.IsHeldBy(device))
            return Answer(request, kept, now);
        kept.seen = now;
        break;
    case ELeaseAction::Take: {
        // A holder that has called since the ask has heard of it, and is handing over: it saves and sends its last
        // copy, which on a slow phone may take longer than one that never answers is given.
        const std::int64_t handOver = kept.seen > kept.asked ? kHandingOverSeconds : kHandOverSeconds;
        const bool isHandedOver = kept.asker == device && kept.IsAsked(now) && now - kept.asked >= handOver;
        if (kept.IsHeldBy(device) || kept.HasLapsed(now) || isHandedOver) {
            kept.GiveTo(request.session, now);
            break;
        }
        if (kept.asker != device || !kept.IsAsked(now)) {
            kept.asker = device;
            kept.askerKind = request.session.deviceKind;
            kept.asked = now;
        }
        kept.askSeen = now;
        break;
    }
    case ELeaseAction::Release:
        if (!kept.IsHeldBy(device))
            return Answer(request, kept, now);
        // The holder's kind goes with it, and the time it last called stays: the asker takes it at its next Take.
        kept.holder.clear();
        kept.holderKind.clear();
        kept.seen = now;
        break;
    }
    Write(request.db, request.Caller(), kept);
    return Answer(request, kept, now);
}

void RequireLease(Store& db, const Session& session) {
    // Nothing waits for the answer: it is looked at with the call's next statement, and a call refused undoes whatever
    // it did meanwhile.
    db.QueryLater("SELECT holder FROM play_leases WHERE player = ?", {session.playerId},
                  [device = session.device](const std::vector<Row>& rows) {
                      // An account that no device has taken the lease of since the store kept leases: the tickets
                      // given before then go on as they did, until a device takes it.
                      if (rows.empty() && device.empty())
                          return;
                      Require(!rows.empty() && !device.empty() && rows.front().Text(0) == device,
                              EBackendError::LeaseLost, "Another device of the account plays its shop now");
                  });
}

} // namespace ff::server
