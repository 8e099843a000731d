// Has a bot play each seed into its second run, and holds the results against the pacing targets. See docs/balance.md.

#include "bot/Bot.h"
#include "bot/Report.h"
#include "platform/Fault.h"
#include "platform/Log.h"
#include "playtest/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace ff;
using namespace ff::bot;
namespace fs = std::filesystem;

struct Options {
    std::vector<int> seeds{1, 2, 3, 4, 5, 6};
    int days = 24;
    int jobs = 3;
    fs::path docs;
    bool isVerbose = false;
};

// A file that is missing or can't be opened reads as an empty string, which PlayAll takes as the
// sign of a seed without a diary.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Each seed starts in another month, and so meets another special event.
UtcTime StartOf(int seed) {
    using namespace std::chrono;
    // Seed 1 starts on 2 January 2027 at 08:00, seed 3 on 2 March, seed 13 on 2 January 2028. Each
    // month has a second day, so the date is valid for each seed.
    return sys_days(2027y / January / 2 + months(seed - 1)) + 8h;
}

Diary Play(int seed, const fs::path& folder, const Options& options) {
    Playtest game({.dataFolder = folder, .seed = seed, .clock = StartOf(seed)});
    Bot bot(game);
    for (int number = 1; number <= options.days * kVisitsPerDay; ++number) {
        const Visit& visit = bot.PlayVisit();
        if (options.isVerbose)
            std::cout << DescribeVisit(seed, number, visit) << std::endl;
        // Asked after each visit, so a game that gets there stops early. Otherwise the loop runs
        // through all its days.
        if (bot.GetDiary().MinutesTo(EMilestone::Room2Again))
            break;
    }
    game.Quit();
    Diary diary = bot.GetDiary();
    diary.seed = seed;
    return diary;
}

/// The game's state is static, so each seed has a process of its own. One that fails leaves no diary.
std::vector<Diary> PlayAll(const Options& options) {
    const TempFolder root;
    const auto folderOf = [&](int seed) { return root.Path() / std::to_string(seed); };
    for (int started = 0; const int seed : options.seeds) {
        // With three jobs the first three seeds start at once, and each later one first waits for
        // some child to end.
        if (started++ >= options.jobs)
            wait(nullptr);
        // The parent goes on to the next seed, and only the child, which gets 0, plays. A fork
        // that fails gives -1 and leaves its seed without a diary.
        if (fork() != 0)
            continue;
        try {
            const Diary diary = Play(seed, folderOf(seed), options);
            if (Faults::Count() == 0)
                std::ofstream(folderOf(seed) / "diary.json") << diary.ToJson();
        } catch (const std::exception& error) {
            std::cerr << fmt::format("bot: seed {}: {}\n", seed, error.what());
        }
        // Leaves without running destructors, so the child's copy of `root` isn't destroyed while
        // the parent and the other seeds still need the folder. The diary's stream was a temporary
        // and is already closed.
        _exit(0);
    }
    // Waits until no child is left, so that each diary is complete before it is read.
    while (wait(nullptr) > 0) {
    }

    std::vector<Diary> diaries;
    // In the order of the options, whichever seed finished first.
    for (const int seed : options.seeds)
        if (const std::string text = ReadFile(folderOf(seed) / "diary.json"); !text.empty())
            diaries.push_back(Diary::FromJson(text));
    return diaries;
}

/// The results are the last thing on the page.
void RewriteDocs(const fs::path& docs, const std::vector<Diary>& diaries) {
    // The page must be read before the stream below opens the same file, which empties it. Without
    // the heading of a table, `find` gives npos, the whole page is kept and the table goes after
    // it.
    const std::string page = ReadFile(docs / "balance.md");
    std::ofstream(docs / "balance.md") << page.substr(0, page.find("| seed |")) << ResultsTable(diaries);
    std::ofstream(docs / "balance.svg") << IncomeChart(diaries);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Foil & Fame as a casual player would, and checks its pace.", "bot");
    Options options;
    commandLine.add_option("--seeds", options.seeds, "A game for each")->check(CLI::PositiveNumber);
    commandLine.add_option("--days", options.days, "Gives up after so many")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", options.jobs, "Games at once")->check(CLI::PositiveNumber);
    commandLine.add_option("--docs", options.docs, "Rewrites the results and the chart in this folder");
    commandLine.add_flag("--verbose", options.isVerbose, "A line for each visit");
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetThreshold(ELogLevel::Warning);

    const std::vector<Diary> diaries = PlayAll(options);
    // Fewer diaries than seeds means that a game failed, even if the others meet their targets.
    bool isAllWell = diaries.size() == options.seeds.size();
    std::cout << ResultsTable(diaries);
    for (const Diary& diary : diaries) {
        for (const std::string& target : MissedTargets(diary)) {
            std::cout << fmt::format("Seed {} misses a target: {}.\n", diary.seed, target);
            isAllWell = false;
        }
    }
    if (!options.docs.empty() && !diaries.empty())
        RewriteDocs(options.docs, diaries);
    return isAllWell ? 0 : 1;
}
