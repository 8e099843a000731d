/*
 * Puts finished diaries into words and pictures: a line of text for one visit, a Markdown table
 * that compares the seeds, and an SVG chart of what each visit earned. The table is built row by
 * row, with a function that gives the cell for each diary. The chart collects its elements in one
 * string, in the order in which they are drawn, and wraps them in the svg element at the end. Days
 * and minutes come from the diary's own reckoning, so they agree with the pacing targets.
 */
#include "bot/Report.h"

#include "core/numbers/AmountText.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>

namespace ff::bot {
namespace {

/// By EMilestone.
constexpr std::array<const char*, kMilestoneCount> kMilestoneNames{"Room 1",       "Room 2",       "Four artifacts",
                                                                   "Room 3",       "All supplies", "Table upgraded",
                                                                   "Ghost placed", "Reborn",       "Room 2 again"};

std::string When(const Diary& diary, EMilestone milestone) {
    const auto minutes = diary.MinutesTo(milestone);
    if (!minutes)
        return "never";
    // The second run is timed from the reborn, as in MissedTargets: 790 minutes with the reborn at
    // 700 reads "90 min after".
    if (milestone == EMilestone::Room2Again)
        return fmt::format("{:.0f} min after", *minutes - *diary.MinutesTo(EMilestone::Reborn));
    return fmt::format("day {}, {:.0f} min", *diary.DayOf(milestone), *minutes);
}

/// Days across, and coins up on a scale of powers of ten.
class Chart {
public:
    static constexpr double kWidth = 900, kHeight = 500;
    // The margins leave room for the amounts on the left, the headings above and the days below.
    // The plot itself runs from 64 to 876 across and from 70 to 456 down.
    static constexpr double kLeft = 64, kRight = kWidth - 24, kTop = 70, kBottom = kHeight - 44;
    static constexpr int kLowestPower = 3, kHighestPower = 18;

    explicit Chart(int days) : m_Days(days) {}

    void AddGrid() {
        // A line for every third power, from a thousand up to 10^18, makes six in all.
        for (int power = kLowestPower; power <= kHighestPower; power += 3) {
            const double coins = std::pow(10.0, power);
            AddLine(kLeft, Y(coins), kRight, Y(coins), "#E4E0EC");
            AddText(kLeft - 8, Y(coins) + 4, RoundedCountText(coins * 1.001), R"(text-anchor="end")");
        }
        // The tick marks where a day starts, and the name stands under its middle: for day 1 at 0
        // and at 2.5 visits.
        for (int day = 0; day < m_Days; ++day) {
            AddLine(X(day * kVisitsPerDay), kBottom, X(day * kVisitsPerDay), kBottom + 6, "#9A93AD");
            AddText(X((day + 0.5) * kVisitsPerDay), kBottom + 22, fmt::format("Day {}", day + 1),
                    R"(text-anchor="middle")");
        }
    }

    void AddCurve(const Diary& diary, const std::function<double(const Visit&)>& coins, std::string_view color) {
        std::string points;
        for (int index = 0; const Visit& visit : diary.visits)
            if (const double x = X(index++ + 0.5); coins(visit) > 0)
                points += fmt::format("{:.0f},{:.0f} ", x, Y(coins(visit)));
        m_Svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2" opacity=".7"/>)"
                             "\n",
                             points, color);
    }

    /// Names go by turns on four lines, so that neighbours don't touch.
    void AddMilestones(const Diary& diary) {
        for (int index = 0; index < kMilestoneCount; ++index) {
            const auto minutes = diary.MinutesTo(static_cast<EMilestone>(index));
            if (!minutes)
                continue;
            // Minutes become visits, the unit of X: 30 minutes are 3 visits.
            const double x = X(*minutes * 60 / kVisitSeconds);
            // The heights are 446, 426, 406 and 386, and the fifth name starts at 446 again.
            const double y = kBottom - 10 - 20 * (index % 4);
            AddLine(x, kTop, x, y + 4, "#C9C2DA");
            // Names stand to the left of their line, but one near the left edge would run out of
            // the chart, so below 128 it goes to the right.
            AddText(x - 4, y, kMilestoneNames.at(index), x < 2 * kLeft ? R"(dx="8")" : R"(text-anchor="end")");
        }
    }

    void AddText(double x, double y, std::string_view text, std::string_view style) {
        // The style is a piece of raw attributes, and the text goes in unescaped. That lets the
        // legend pass tspan elements, but a plain "<" or "&" would break the file.
        m_Svg += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" {}>{}</text>)"
                             "\n",
                             x, y, style, text);
    }

    std::string Finish() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="sans-serif")"
                           R"( font-size="13" fill="#3B3354">)"
                           "\n"
                           R"(<rect width="{0}" height="{1}" fill="#FFFFFF"/>)"
                           "\n{2}</svg>\n",
                           kWidth, kHeight, m_Svg);
    }

private:
    // With 5 days, 0 visits lie at 64 and 25 visits at 876. The chart needs at least one day, as
    // this divides by their number.
    double X(double visits) const { return std::lerp(kLeft, kRight, visits / (m_Days * kVisitsPerDay)); }
    static double Y(double coins) {
        // SVG counts downwards, so more coins mean a smaller y. A million lies a fifth of the way
        // from 10^3 to 10^18, at about 379. Nothing is clamped: amounts under a thousand fall
        // below the axis.
        return std::lerp(kBottom, kTop, (std::log10(coins) - kLowestPower) / (kHighestPower - kLowestPower));
    }
    void AddLine(double x1, double y1, double x2, double y2, std::string_view color) {
        m_Svg += fmt::format(R"(<path d="M{:.0f} {:.0f}L{:.0f} {:.0f}" stroke="{}"/>)"
                             "\n",
                             x1, y1, x2, y2, color);
    }

    int m_Days;
    std::string m_Svg;
};

} // namespace

std::string DescribeVisit(int seed, int number, const Visit& visit) {
    // The fixed widths keep the columns of successive lines in place. Visits are numbered from 1
    // through the whole game, so number 7 is day 2, visit 2.
    return fmt::format("seed {} day {:2} visit {}: sales {:>5} away {:>5} gifts {:>5} left {:>5} | {:3} bought, {} "
                       "supplies, {:2} pieces | {:3} packs {:5} fame ({:5} left) {:3} gems | {:6} points ({:6} away)",
                       seed, (number - 1) / kVisitsPerDay + 1, (number - 1) % kVisitsPerDay + 1,
                       RoundedCountText(visit.liveSales), RoundedCountText(visit.awaySales),
                       RoundedCountText(visit.gifts), RoundedCountText(visit.coins), visit.purchases, visit.supplies,
                       visit.pieces, visit.packsOpened, visit.fameEarned, visit.fame, visit.gemsEarned,
                       visit.rankingPoints, visit.awayRankingPoints);
}

std::string ResultsTable(const std::vector<Diary>& diaries) {
    std::string table;
    const auto addRow = [&](std::string_view title, const std::function<std::string(const Diary&)>& cell) {
        table += fmt::format("| {} |", title);
        for (const Diary& diary : diaries)
            table += fmt::format(" {} |", cell(diary));
        table += '\n';
    };
    addRow("seed", [](const Diary& diary) { return std::to_string(diary.seed); });
    // Markdown takes the first row as the heading only if a row of dashes follows, so this has to
    // stay second.
    addRow("---", [](const Diary&) { return "---"; });
    for (int index = 0; index < kMilestoneCount; ++index)
        addRow(kMilestoneNames.at(index), [&](const Diary& diary) { return When(diary, EMilestone{index}); });
    addRow("Coins from sales", [](const Diary& diary) { return fmt::format("{:.0f}%", 100 * diary.SalesShare()); });
    addRow("Fewest purchases in a visit", [](const Diary& diary) {
        // The least is taken by the purchases alone. At least one visit is needed here and in the
        // rows below.
        return std::to_string(std::ranges::min(diary.visits, {}, &Visit::purchases).purchases);
    });
    addRow("Gems a day", [](const Diary& diary) {
        int gems = 0;
        for (const Visit& visit : diary.visits)
            gems += visit.gemsEarned;
        // Multiplied before dividing, and rounded down: 47 gems in 10 visits give 235 / 10, so 23
        // a day.
        return std::to_string(gems * kVisitsPerDay / std::ssize(diary.visits));
    });
    addRow("Most ranking points in a visit", [](const Diary& diary) {
        return std::to_string(std::ranges::max(diary.visits, {}, &Visit::rankingPoints).rankingPoints);
    });
    addRow("Most ranking points from a time away", [](const Diary& diary) {
        return std::to_string(std::ranges::max(diary.visits, {}, &Visit::awayRankingPoints).awayRankingPoints);
    });
    return table;
}

std::string IncomeChart(const std::vector<Diary>& diaries) {
    constexpr std::string_view kSales = "#1F7AD6";
    constexpr std::string_view kGifts = "#E08A00";
    int visits = 0;
    for (const Diary& diary : diaries)
        visits = std::max(visits, static_cast<int>(diary.visits.size()));

    // Rounds up to whole days: 7 visits need 2.
    Chart chart((visits + kVisitsPerDay - 1) / kVisitsPerDay);
    chart.AddGrid();
    // Only the first diary's milestones are drawn, as those of all seeds would cover each other.
    // There must be at least one diary.
    chart.AddMilestones(diaries.front());
    // All the gifts are drawn before any sales, because later elements cover earlier ones and the
    // sales should stay on top.
    for (const Diary& diary : diaries)
        chart.AddCurve(diary, &Visit::gifts, kGifts);
    for (const Diary& diary : diaries)
        chart.AddCurve(diary, &Visit::Sales, kSales);
    chart.AddText(Chart::kLeft, 28, "Coins earned by each visit", R"(font-size="18" font-weight="bold")");
    // The colours of the words serve as the legend, so they come from the same constants as the
    // curves.
    chart.AddText(Chart::kLeft, 50,
                  fmt::format(R"(<tspan fill="{}" font-weight="bold">Sales, the time away included</tspan> and )"
                              R"(<tspan fill="{}" font-weight="bold">coin boosts and targets</tspan>. A line for each )"
                              "seed; the milestones are those of seed {}.",
                              kSales, kGifts, diaries.front().seed),
                  R"(xml:space="preserve")");
    return chart.Finish();
}

} // namespace ff::bot
