// The numarix-replay command line that runs a sequence of events again.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

// A token as bash reads it back: bare where that is safe, else in $'...' with escapes.
std::string ShellWord(const std::string& token);

std::string ReplayLine(const char* calculator, const std::vector<std::string>& tokens);

}  // namespace fuzz
