// The steps of a big number, each a factor of 1000. The names are the letters shown after the digits.
#pragma once

namespace ff {

// clang-format off
enum class ENumberNotation {
    None, K, M, B, T,
    Qa, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi, Qj, Qk, Ql, Qm,
    Qn, Qo, Qp, Qq, Qr, Qs, Qt, Qu, Qv, Qw, Qx, Qy, Qz,
};
// clang-format on

} // namespace ff
