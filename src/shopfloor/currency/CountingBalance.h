// A whole number on the currency bar that counts towards its new value, a step in each frame.
#pragma once

namespace ff {

class CountingBalance {
public:
    /// Shows the value at once.
    void Set(int value) { m_Current = m_Final = value; }
    /// Starts a count that takes at most `frames` steps.
    void Add(int amount, int frames);
    void Step();
    /// Jumps to the end of the count.
    void Finish();

    int Shown() const { return m_Current; }
    bool IsCounting() const { return m_LerpAmount != 0; }
    bool IsRising() const { return m_LerpAmount > 0; }

private:
    int m_Current = 0;
    int m_Final = 0;
    int m_LerpAmount = 0;
};

} // namespace ff
