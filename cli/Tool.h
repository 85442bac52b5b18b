// vnwave, the batch form of the editor: reads a WAV or VOC file, applies the
// editor's operations to it and writes the result, with the editor's
// messages.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The exit statuses.
constexpr int kSucceeded = 0;
constexpr int kFailed = 1;      // loading, a step or saving failed
constexpr int kUsageError = 2;  // the arguments are not understood

// Runs the tool on the arguments that follow the program's name, printing
// results on `out` and messages on `err`; returns the exit status. With
// `errIsTerminal` long conversions show their progress on `err`.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool errIsTerminal = false);
