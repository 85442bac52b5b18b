#include "CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "EditLimits.h"
#include "EditOperations.h"
#include "SoundCommandLine.h"

namespace {

// How an argument is written: a whole number, or a decimal number that may
// have a fraction.
enum class Form { Integer, Real };

struct ArgumentSyntax {
  const char* name;  // as the usage text names it
  Form form;
  double low;  // the values accepted, both ends included
  double high;
  // The editor's own check of the value, whose message a value outside
  // low .. high gets, if the editor's dialog checks it.
  EditResult (*check)(int64_t value);
};

struct StepSyntax {
  const char* name;
  StepKind kind;
  int argumentCount;
  ArgumentSyntax arguments[2];
  // What the step does, for the usage text; {1} and {2} stand for the
  // ranges of the arguments.
  const char* description;
};

constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

// The ranges are those the editor's dialogs let through: the positions of
// Set Marked Block (signed 32-bit numbers, checked against the document when
// the step runs), the scroll bars of Volume Ramp and Paste Mix, the dial of
// Echo, the fields and dials of the tools.
constexpr ArgumentSyntax kLeft{"LEFT", Form::Integer, kInt32Min, kInt32Max, nullptr};
constexpr ArgumentSyntax kRight{"RIGHT", Form::Integer, kInt32Min, kInt32Max, nullptr};
constexpr ArgumentSyntax kStart{"START", Form::Integer, 0, EditLimit::kMaxRampPercent, nullptr};
constexpr ArgumentSyntax kEnd{"END", Form::Integer, 0, EditLimit::kMaxRampPercent, nullptr};
constexpr ArgumentSyntax kAmount{"AMOUNT", Form::Integer, EditLimit::kMinEchoAmount,
                                 EditLimit::kMaxEchoAmount, nullptr};
constexpr ArgumentSyntax kDelay{"DELAY_MS", Form::Integer, 0, EditLimit::kMaxEchoDelay, nullptr};
constexpr ArgumentSyntax kFactor{"FACTOR", Form::Real, 0, EditLimit::kMaxVolumeFactor, nullptr};
constexpr ArgumentSyntax kGatePercent{"PERCENT", Form::Real, 0, EditLimit::kMaxGatePercent,
                                      nullptr};
constexpr ArgumentSyntax kBits{"BITS", Form::Integer, EditLimit::kMinQuantizeBits,
                               EditLimit::kMaxQuantizeBits, Edit::CheckQuantizeBits};
constexpr ArgumentSyntax kHz{"HZ", Form::Integer, EditLimit::kMinSampleRate,
                             EditLimit::kMaxSampleRate, Edit::CheckSampleRate};
constexpr ArgumentSyntax kCount{"COUNT", Form::Integer, kInt32Min, kInt32Max, nullptr};
constexpr ArgumentSyntax kMixAmount{"AMOUNT", Form::Integer, 0, EditLimit::kMaxMixAmount, nullptr};

const StepSyntax kSteps[] = {
    {"--block", StepKind::Block, 2, {kLeft, kRight}, "mark the samples from LEFT to RIGHT"},
    {"--unmark", StepKind::Unmark, 0, {}, "clear the marked block"},
    {"clear", StepKind::Unmark, 0, {}, "the same"},
    {"select-all", StepKind::SelectAll, 0, {}, "mark the whole file"},
    {"reverse", StepKind::Reverse, 0, {}, "reverse the samples"},
    {"invert", StepKind::Invert, 0, {}, "make each sample the opposite of itself"},
    {"silence", StepKind::Silence, 0, {}, "make the samples silent"},
    {"ringmod", StepKind::RingMod, 0, {}, "multiply each sample by itself"},
    {"maxvol", StepKind::MaxVolume, 0, {}, "maximise the volume"},
    {"ramp", StepKind::Ramp, 2, {kStart, kEnd}, "volume ramp from START to END percent ({1})"},
    {"echo",
     StepKind::Echo,
     2,
     {kAmount, kDelay},
     "echo of AMOUNT percent ({1}), DELAY_MS ({2}) later"},
    {"echo-feedback",
     StepKind::EchoFeedback,
     2,
     {kAmount, kDelay},
     "the same, every echo echoed again"},
    {"volume", StepKind::Volume, 1, {kFactor}, "multiply the volume by FACTOR ({1})"},
    {"gate", StepKind::Gate, 1, {kGatePercent}, "silence the samples below PERCENT volume ({1})"},
    {"quantize", StepKind::Quantize, 1, {kBits}, "keep BITS bits of resolution ({1})"},
    {"rate", StepKind::Rate, 1, {kHz}, "relabel the sampling rate ({1})"},
    {"add", StepKind::Add, 1, {kCount}, "add COUNT silent samples before the block, or at the end"},
    {"cut",
     StepKind::Cut,
     0,
     {},
     "move the samples LEFT to RIGHT - 1 to the clipboard and clear the block"},
    {"copy", StepKind::Copy, 0, {}, "copy the samples LEFT to RIGHT - 1 to the clipboard"},
    {"crop",
     StepKind::Crop,
     0,
     {},
     "keep only the samples LEFT to RIGHT - 1 and empty the clipboard"},
    {"paste", StepKind::Paste, 0, {}, "insert the clipboard at LEFT"},
    {"paste-mix",
     StepKind::PasteMix,
     1,
     {kMixAmount},
     "mix AMOUNT percent ({1}) of the clipboard into the samples from LEFT on"},
    {"paste-ringmod",
     StepKind::PasteRingMod,
     0,
     {},
     "multiply the samples from LEFT on by the clipboard"},
    {"repeat", StepKind::Repeat, 0, {}, "repeat the samples LEFT to RIGHT - 1 after themselves"},
    {"undo", StepKind::Undo, 0, {}, "take the last change back, with its marked block and rate"},
    {"redo", StepKind::Redo, 0, {}, "make the last change taken back again"},
};

const StepSyntax* FindStep(const std::string& name)
{
  for (const StepSyntax& step : kSteps) {
    if (name == step.name)
      return &step;
  }
  return nullptr;
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Whether `text` is a number of the form, written plainly: an optional
// minus sign and digits, for a real number with a decimal point among or
// after them. Signs, blanks, exponents and words are not numbers here.
bool IsNumber(const std::string& text, Form form)
{
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i]))
      ++digits;
    else if (text[i] == '.' && form == Form::Real && !point)
      point = true;
    else
      return false;
  }
  return digits > 0;
}

std::string Number(double value)
{
  std::ostringstream text;
  text << std::setprecision(10) << value;
  return text.str();
}

// The operation's number for a step's argument, made as the editor's
// command makes it from its dialog's text.
int64_t OperationValue(StepKind kind, double value)
{
  switch (kind) {
    case StepKind::Volume:
      // The factor is held in single precision.
      return Edit::VolumeNumerator(static_cast<float>(value));
    default:
      // The decimal value of the text: its whole-number part ("5.0" is 5).
      return static_cast<int64_t>(value);
  }
}

// Reads one argument of a step; an empty text when it is good.
std::string ReadArgument(const StepSyntax& step, const ArgumentSyntax& syntax,
                         const std::string& text, int64_t& value)
{
  const std::string what = std::string(step.name) + " " + syntax.name;
  if (!IsNumber(text, syntax.form))
    return what + ": '" + text + "' is not a number";
  const double number = std::strtod(text.c_str(), nullptr);
  if (number < syntax.low || number > syntax.high) {
    if (syntax.check != nullptr)
      return EditMessage(syntax.check(static_cast<int64_t>(number)));
    return what + " must lie between " + Number(syntax.low) + " and " + Number(syntax.high);
  }
  value = OperationValue(step.kind, number);
  return {};
}

std::string ArgumentNames(const StepSyntax& step)
{
  std::string names;
  for (int i = 0; i < step.argumentCount; ++i)
    names += std::string(i > 0 ? " " : "") + step.arguments[i].name;
  return names;
}

std::string ParseSteps(const std::vector<std::string>& args, size_t first, std::vector<Step>& steps)
{
  for (size_t i = first; i < args.size();) {
    const StepSyntax* syntax = FindStep(args[i]);
    if (syntax == nullptr)
      return "unknown step '" + args[i] + "'";
    ++i;
    if (args.size() - i < static_cast<size_t>(syntax->argumentCount))
      return std::string(syntax->name) + " needs " + ArgumentNames(*syntax);
    Step step{syntax->kind};
    int64_t* values[] = {&step.first, &step.second};
    for (int a = 0; a < syntax->argumentCount; ++a, ++i) {
      std::string error = ReadArgument(*syntax, syntax->arguments[a], args[i], *values[a]);
      if (!error.empty())
        return error;
    }
    steps.push_back(step);
  }
  return {};
}

// A count for spectrum: digits only, from `low` up to 4294967295.
std::string ReadCount(const char* what, const std::string& text, uint32_t low, uint32_t& value)
{
  if (!IsNumber(text, Form::Integer) || text[0] == '-')
    return std::string("spectrum ") + what + ": '" + text + "' is not a number";
  const double number = std::strtod(text.c_str(), nullptr);
  if (number < low || number > 4294967295.0)
    return std::string("spectrum ") + what + " must lie between " + Number(low) + " and 4294967295";
  value = static_cast<uint32_t>(number);
  return {};
}

}  // namespace

std::string Usage()
{
  std::string usage =
      "usage: vnwave info FILE\n"
      "       vnwave edit IN OUT [STEP...]\n"
      "       vnwave spectrum FILE POSITION [TICKS]\n" +
      SoundCommandsUsage() +
      "\n"
      "info prints the format, channels, rate, bits, bytes and samples of FILE.\n"
      "spectrum prints what the media controller's analyser shows while FILE plays\n"
      "at sample POSITION: the level (0-32768) and the heights in pixels of the 32\n"
      "bars, one line per 40 ms display tick (TICKS of them, 1 when not given).\n"
      "edit loads IN, applies the steps in order and saves OUT; with no steps it\n"
      "converts or copies. FILE, IN and OUT end in .wav or .voc, in any letter case.\n"
      "\n"
      "Steps work on the marked block, or on the whole file when none is marked;\n"
      "the clipboard and the changes that undo and redo go through last for the\n"
      "run, and both start empty:\n";
  for (const StepSyntax& step : kSteps) {
    std::string line = "  " + std::string(step.name);
    if (step.argumentCount > 0)
      line += " " + ArgumentNames(step);
    line.resize(std::max<size_t>(line.size() + 1, 33), ' ');
    std::string description = step.description;
    for (int a = 0; a < step.argumentCount; ++a) {
      const std::string mark = "{" + std::to_string(a + 1) + "}";
      const size_t at = description.find(mark);
      if (at != std::string::npos)
        description.replace(at, mark.size(),
                            Number(step.arguments[a].low) + "-" + Number(step.arguments[a].high));
    }
    usage += line + description + "\n";
  }
  return usage + SoundCommandsHelp();
}

const char* StepName(StepKind kind)
{
  for (const StepSyntax& step : kSteps) {
    if (step.kind == kind)
      return step.name;
  }
  return "";
}

std::string ParseCommandLine(const std::vector<std::string>& args, Command& command)
{
  if (args.empty())
    return "no command given";
  if (args[0] == "info") {
    if (args.size() != 2)
      return "info takes one FILE";
    command.action = Command::Action::Info;
    command.in = args[1];
    return {};
  }
  if (args[0] == "edit") {
    if (args.size() < 3)
      return "edit needs IN and OUT";
    command.action = Command::Action::Edit;
    command.in = args[1];
    command.out = args[2];
    command.steps.clear();
    return ParseSteps(args, 3, command.steps);
  }
  if (args[0] == "spectrum") {
    if (args.size() < 3 || args.size() > 4)
      return "spectrum takes FILE, POSITION and perhaps TICKS";
    command.action = Command::Action::Spectrum;
    command.in = args[1];
    command.ticks = 1;
    std::string error = ReadCount("POSITION", args[2], 0, command.position);
    if (error.empty() && args.size() == 4)
      error = ReadCount("TICKS", args[3], 1, command.ticks);
    return error;
  }
  if (IsSoundCommand(args[0]))
    return ParseSoundCommand(args, command);
  return "unknown command '" + args[0] + "'";
}
