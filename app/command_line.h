// The program's few command-line options, read before the toolkit opens the display.
#pragma once

#include <string>

// Answers --help and --version (text for stdout in out) and refuses anything else (text for
// stderr in err). Returns the exit status, or -1 when the windows are to start.
int HandleCommandLine(int argc, char** argv, std::string& out, std::string& err);
