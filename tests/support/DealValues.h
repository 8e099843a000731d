// What a deal that the backend charges or grants leaves behind: what was paid for it, and what the save was given.
// The kill tests compare them before and after, and the two move together or not at all.
#pragma once

#include <ostream>

namespace ff {

struct DealValues {
    int paid = 0;
    double given = 0;

    DealValues operator-(const DealValues& other) const { return {paid - other.paid, given - other.given}; }
    bool operator==(const DealValues&) const = default;
};

inline void PrintTo(const DealValues& values, std::ostream* out) {
    *out << "paid " << values.paid << ", given " << values.given;
}

} // namespace ff
