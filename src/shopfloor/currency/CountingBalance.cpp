/*
 * Turns a change into equal steps towards m_Final, and Finish lands exactly on it when the next
 * step would reach or pass it.
 */
#include "shopfloor/currency/CountingBalance.h"

#include <cstdlib>

#include "platform/Numeric.h"

namespace ff {

void CountingBalance::Add(int amount, int frames) {
    m_Final = SaturatingAdd(m_Final, amount);
    const int gap = SaturatingSubtract(m_Final, m_Current);
    // The extra 1 keeps small gaps moving: 100 over 150 frames gives 0 + 1.
    m_LerpAmount = SaturatingAdd(gap / frames, gap > 0 ? 1 : -1);
}

void CountingBalance::Step() {
    m_Current = SaturatingAdd(m_Current, m_LerpAmount);
    if (std::llabs(m_LerpAmount) >= std::llabs(std::int64_t{m_Final} - m_Current))
        Finish();
}

void CountingBalance::Finish() {
    m_Current = m_Final;
    m_LerpAmount = 0;
}

} // namespace ff
