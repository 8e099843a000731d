// The bots' diaries as text and as a picture.
#pragma once

#include "bot/Diary.h"

namespace ff::bot {

/// One line, for following a run.
std::string DescribeVisit(int seed, int number, const Visit& visit);
/// In Markdown, with a column for each seed.
std::string ResultsTable(const std::vector<Diary>& diaries);
/// In SVG: what each visit earned, with the first diary's milestones.
std::string IncomeChart(const std::vector<Diary>& diaries);

} // namespace ff::bot
