// The command line of vnwave, read into a command without touching a file:
//
//   vnwave info FILE
//   vnwave edit IN OUT [STEP...]
//   vnwave spectrum FILE POSITION [TICKS]
//   vnwave convert|export|plot ... (SoundCommandLine.h)
//
// Each step of `edit` names one of the editor's commands; its numbers mean
// what the editor's dialog for that command means by them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SoundOptions.h"

enum class StepKind {
  Block,   // --block LEFT RIGHT
  Unmark,  // --unmark, or clear
  Reverse,
  Invert,
  Silence,
  RingMod,
  MaxVolume,
  Ramp,          // ramp START END
  Echo,          // echo AMOUNT DELAY_MS
  EchoFeedback,  // echo-feedback AMOUNT DELAY_MS
  Volume,        // volume FACTOR
  Gate,          // gate PERCENT
  Quantize,      // quantize BITS
  Rate,          // rate HZ
  Add,           // add COUNT
  Cut,
  Crop,
  Repeat,
  Copy,
  Paste,
  PasteMix,  // paste-mix AMOUNT
  PasteRingMod,
  SelectAll,
  Undo,
  Redo,
};

// One step with its numbers already in the form its operation takes:
//   Block         first = LEFT, second = RIGHT (checked against the document
//                 when the step runs)
//   Ramp          first = start percent, second = end percent
//   Echo...       first = amount percent, second = delay in milliseconds
//   Volume        first = the numerator over EditLimit::kVolumeDenominator
//   Gate          first = the level in percent
//   Quantize      first = bits
//   Rate          first = samples per second
//   Add           first = the count
//   PasteMix      first = the amount to mix in, in percent
struct Step {
  StepKind kind;
  int64_t first = 0;
  int64_t second = 0;
};

struct Command {
  enum class Action { Info, Edit, Spectrum, Convert, Export, Plot };

  Action action = Action::Info;
  std::string in;  // info's or spectrum's FILE, or edit's IN
  std::string out;
  std::vector<Step> steps;
  uint32_t position = 0;  // spectrum: the device's position at the first tick
  uint32_t ticks = 1;     // spectrum: how many display ticks, 1 or more
  SoundOptions sound;     // convert, export and plot
};

// The step's name as the command line writes it.
const char* StepName(StepKind kind);

// Reads the arguments that follow the program's name. Returns an empty text
// with `command` filled, or what is wrong with the arguments.
std::string ParseCommandLine(const std::vector<std::string>& args, Command& command);

// What vnwave prints with a usage error.
std::string Usage();
