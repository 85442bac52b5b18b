// The command lines of convert, export and plot:
//
//   vnwave convert IN OUT [--rate HZ] [--dither tpdf|none] [--gain DB|--normalize]
//   vnwave export IN OUT [--rate HZ]
//   vnwave plot IN OUT [--block LEFT RIGHT] [--size WxH] [--spectrum POSITION]
//
// They are read the same way in every build; the Windows build refuses to
// run them (they need libraries that only the Linux build has).
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"

// Whether `name` is convert, export or plot.
bool IsSoundCommand(const std::string& name);

// Reads convert's, export's or plot's arguments (args[0] is the command's
// name) into `command`. Returns an empty text, or what is wrong.
std::string ParseSoundCommand(const std::vector<std::string>& args, Command& command);

// The usage lines of the three commands, and the paragraph that explains them.
std::string SoundCommandsUsage();
std::string SoundCommandsHelp();

// The rates export may write.
constexpr uint32_t kMinExportRate = 1000;
constexpr uint32_t kMaxExportRate = 384000;
// The gains convert takes, in dB.
constexpr double kMaxGainDb = 60;
// The sizes of a plot, each side.
constexpr int kMinPlotSide = 200;
constexpr int kMaxPlotSide = 8000;
