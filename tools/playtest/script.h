#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/playthrough.h"

namespace playtest {

// Obeys one line of a script; docs/guide.md lists the commands. Throws Failure.
void obey(Playthrough& playthrough, const std::string& line, std::ostream& out);
// Obeys every line. A Failure names the line.
void runScript(Playthrough& playthrough, std::istream& script, std::ostream& out);

// The lines of a level's solution.txt. Throws Failure.
std::vector<std::string> solutionOf(const level::Definition& definition);

}  // namespace playtest
