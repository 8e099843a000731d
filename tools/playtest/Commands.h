// The playtest tool's language: one command a line, answered by one line of JSON. docs/playtest.md lists them.
#pragma once

#include <string>

namespace ff {

class Playtest;

/// A command that can't be carried out is answered with an error, never with an exception.
std::string RunCommand(Playtest& game, const std::string& line);

} // namespace ff
