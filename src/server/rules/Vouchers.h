// Which of an account's gem vouchers pays, and how often: only its newest, once, within its days, and none of an
// account that was erased. The store keeps which accounts' vouchers have paid, and which accounts it erased, for as
// long as a voucher of theirs could still be shown.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// The gems that the voucher moves to the caller: taken out of its account if that is still there. Refuses a voucher
/// that isn't this backend's, is past its days, was replaced by a later one of its account, or whose account was
/// erased or has had a voucher paid already.
int TakeUpVoucher(const Request& request, const std::string& text);

/// Before the accounts marked to be erased by `now` are: notes them, so that their vouchers are void.
void KeepVouchersOfErased(Store& db, ServerTime now);
/// Forgets what no voucher that is still good needs.
void ForgetOldVouchers(Store& db, ServerTime now);

} // namespace ff::server
