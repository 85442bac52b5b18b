// The command line of vnwave, read into a command without touching a file:
//
//   vnwave info FILE
//   vnwave edit IN OUT [STEP...]
//
// Each step of `edit` names one of the editor's commands; its numbers mean
// what the editor's dialog for that command means by them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class StepKind {
  Block,   // --block LEFT RIGHT
  Unmark,  // --unmark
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
};

// The denominators the volume and gate steps pass with their numbers, as the
// editor's Set Volume and Noise Gate do.
constexpr uint16_t kVolumeScale = 6000;
constexpr uint16_t kGateScale = 100;

// One step with its numbers already in the form its operation takes:
//   Block         first = LEFT, second = RIGHT
//   Ramp          first = start percent, second = end percent
//   Echo...       first = amount percent, second = delay in milliseconds
//   Volume        first = m, the numerator over kVolumeScale
//   Gate          first = the level over kGateScale
//   Quantize      first = bits
//   Rate          first = samples per second
//   Add           first = the count; 0 stands for every count below 1
struct Step {
  StepKind kind;
  uint32_t first = 0;
  uint32_t second = 0;
};

struct Command {
  enum class Action { Info, Edit };

  Action action = Action::Info;
  std::string in;  // info's FILE or edit's IN
  std::string out;
  std::vector<Step> steps;
};

// The step's name as the command line writes it.
const char* StepName(StepKind kind);

// Reads the arguments that follow the program's name. Returns an empty text
// with `command` filled, or what is wrong with the arguments.
std::string ParseCommandLine(const std::vector<std::string>& args, Command& command);

// What vnwave prints with a usage error.
extern const char* const kUsage;
