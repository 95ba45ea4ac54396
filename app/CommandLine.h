#pragma once
// The program's command line: it takes no arguments besides --help and
// --version. Both are answered before any window system is touched, so they
// work without a display.

#include <optional>

// Handles --help and --version (printed to standard output, status 0) and
// refuses everything else with a one-line error and the usage on standard
// error (status 2). Returns the status to end the program with, or nothing
// when the program is to start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);
