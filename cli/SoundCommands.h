// convert, export and plot: sound in and out of the editor's 8-bit mono
// files and pictures of them. The Linux build does them with libsndfile,
// libsoxr and cairo; the Windows build has none of these and refuses them.
#pragma once

#include <ostream>

#include "CommandLine.h"

// Runs `command`, a convert, export or plot, printing messages on `err`;
// with `terminal` (`err` is a terminal) a conversion that takes more than
// a second shows its progress there. Returns the exit status.
int RunSoundCommand(const Command& command, std::ostream& out, std::ostream& err, bool terminal);
