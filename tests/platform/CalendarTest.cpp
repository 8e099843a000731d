/*
 * Checks FormatCalendar against a table of times, patterns and the exact texts that they must
 * give.
 */
#include "platform/Time.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so the year 987 is held as -913 and March
    // as 2.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(Calendar, WritesEachPartWithItsZerosAndTheRestAsItIs) {
    // A year is padded to four characters with its sign among them, so -5 gives "-005", while
    // 12027 keeps all five digits. "%q", "%y" and a lone "%" come out as written.
    const struct {
        std::tm time;
        std::string_view pattern;
        std::string_view text;
    } kCases[] = {
        {At(2027, 3, 2, 9, 0, 0), "%Y-%m-%dT%H:%M:%SZ", "2027-03-02T09:00:00Z"},
        {At(2026, 12, 5, 23, 59, 58), "%m/%d/%Y %H:%M:%S", "12/05/2026 23:59:58"},
        {At(2027, 1, 4, 7, 8, 9), ".damaged-%Y%m%dT%H%M%SZ", ".damaged-20270104T070809Z"},
        {At(987, 6, 5, 4, 3, 2), "%Y", "0987"},
        {At(-5, 1, 1, 0, 0, 0), "%Y", "-005"},
        {At(12027, 1, 1, 0, 0, 0), "%Y", "12027"},
        {At(2027, 3, 2, 9, 0, 0), "100% %q %y %", "100% %q %y %"},
        {At(2027, 3, 2, 9, 0, 0), "", ""},
    };
    for (const auto& [time, pattern, text] : kCases)
        EXPECT_EQ(FormatCalendar(time, pattern), text) << pattern;
}

} // namespace
} // namespace ff
