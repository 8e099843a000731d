#include "server/rules/Vouchers.h"

#include "platform/backend/RecordKeys.h"
#include "server/rules/GemVoucher.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Sha256.h"

#include <algorithm>

namespace ff::server {
namespace {

/// Kept a day past a voucher's days, for the clocks of the servers that issued and judge it may differ.
constexpr std::chrono::days kKeptPastLife{1};

bool IsNewest(const Request& request, const GemVoucher& voucher, const std::string& text, bool isAccountThere) {
    if (isAccountThere) {
        // A voucher of the first format is the newest only while the account's record still holds it.
        if (!voucher.serial)
            return PlayerData(request.db, voucher.player, ESection::Record).Find(kGemVoucherKey) == text;
        // A serial beyond the store's comes from before the store was put back from an older copy.
        return *voucher.serial >= PlayerData(request.db, voucher.player, ESection::Private).Int64(kGemSerialKey);
    }
    // The store has no trace of the account, so has lost it: which voucher was its newest, it can't tell.
    return true;
}

} // namespace

int TakeUpVoucher(const Request& request, const std::string& text) {
    const std::optional<GemVoucher> voucher = ReadGemVoucher(request.rules.voucherSecret, text);
    Require(voucher.has_value(), EBackendError::NotAllowed, "The voucher is not this backend's");
    const std::int64_t now = SecondsOf(request.now);
    // The old account's gems are taken from it as its own calls would: one at a time.
    HoldPlayer(request.db, voucher->player);
    Require(now - voucher->issued <= std::chrono::seconds(kVoucherLife).count(), EBackendError::VoucherExpired,
            "The voucher is past its days");
    Require(!request.db.First("SELECT 1 FROM erased_accounts WHERE id = ?", {voucher->player}),
            EBackendError::VoucherVoid, "The voucher's account was erased");
    Require(
        !request.db.First("SELECT 1 FROM voucher_payments WHERE account = ?", {voucher->player}) &&
            (voucher->serial || !request.db.First("SELECT 1 FROM spent_vouchers WHERE voucher = ?", {Sha256Hex(text)})),
        EBackendError::VoucherSpent, "A voucher of that account has paid already");
    const bool isAccountThere = request.db.First("SELECT 1 FROM accounts WHERE id = ?", {voucher->player}).has_value();
    Require(IsNewest(request, *voucher, text, isAccountThere), EBackendError::VoucherReplaced,
            "The account has a later voucher than this one");

    int gems = std::clamp(voucher->gems, 0, request.rules.maxGems);
    // No gem is ever in two accounts, and the account's vouchers so far vouch for gems that it no longer has.
    if (isAccountThere) {
        PlayerData old(request.db, voucher->player, ESection::Record);
        PlayerData oldHidden(request.db, voucher->player, ESection::Private);
        gems = std::min(gems, old.Int(recordkey::kGems));
        old.Set(recordkey::kGems, old.Int(recordkey::kGems) - gems);
        oldHidden.Set(kGemSerialKey, oldHidden.Int64(kGemSerialKey) + 1);
    }
    request.db.Execute("INSERT INTO voucher_payments (account, paid) VALUES (?, ?)", {voucher->player, now});
    return gems;
}

void KeepVouchersOfErased(Store& db, ServerTime now) {
    db.Execute("INSERT INTO erased_accounts (id, erased) SELECT id, ? FROM accounts WHERE delete_after <= ? "
               "ON CONFLICT (id) DO UPDATE SET erased = excluded.erased",
               {SecondsOf(now), SecondsOf(now)});
}

void ForgetOldVouchers(Store& db, ServerTime now) {
    const std::int64_t before = SecondsOf(now - kVoucherLife - kKeptPastLife);
    db.Execute("DELETE FROM voucher_payments WHERE paid < ?", {before});
    db.Execute("DELETE FROM erased_accounts WHERE erased < ?", {before});
}

} // namespace ff::server
