// A text file in the data folder that takes one line at a time and never grows without end: a full
// one is renamed to "<name>.1", in place of the one before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ff::host {

class BoundedLog {
public:
    static constexpr std::uintmax_t kMostBytes = 256 * 1024;
    /// What the full file's name takes when it is put aside.
    static constexpr std::string_view kOlderSuffix = ".1";

    explicit BoundedLog(std::string name) : m_Name(std::move(name)) {}
    BoundedLog(const BoundedLog&) = delete;
    BoundedLog& operator=(const BoundedLog&) = delete;
    ~BoundedLog() { Close(); }

    /// Losing a line is no reason to disturb the game, so failures pass in silence.
    void Append(std::string_view line);

private:
    void Open();
    void Close();

    std::string m_Name;
    /// The file, open for appending; negative while it is closed.
    int m_File = -1;
    std::uintmax_t m_Bytes = 0;
};

} // namespace ff::host
