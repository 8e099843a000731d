// What the game asks of the crash reporter: a known, harmless error is not reported, and no report
// names the player's machine.
#pragma once

namespace ff {

struct CrashReporterOptions;

class SentryOptionsConfiguration {
public:
    static void Configure(CrashReporterOptions& options);
};

} // namespace ff
