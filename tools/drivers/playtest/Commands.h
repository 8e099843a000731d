// The playtest tool's language: one command a line, answered by one line of JSON. docs/playtest.md lists them.
#pragma once

#include <string>

namespace ff {

class Playtest;

/// A command that can't be carried out is answered with an error, never with an exception. Points in the command
/// and the answer are in units of `pixelsPerPoint` of the display's pixels, as a page's CSS pixels are.
std::string RunCommand(Playtest& game, const std::string& line, float pixelsPerPoint = 1);

} // namespace ff
