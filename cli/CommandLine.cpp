#include "CommandLine.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "EditorMessages.h"

namespace {

// How an argument is written: a whole number, or a decimal number that may
// have a fraction.
enum class Form { Integer, Real };

struct ArgumentSyntax {
  const char* name;  // as the usage text names it
  Form form;
  double low;  // the values accepted, both ends included
  double high;
  const char* rangeMessage;  // the editor's message for a value outside them, if it has one
};

struct StepSyntax {
  const char* name;
  StepKind kind;
  int argumentCount;
  ArgumentSyntax arguments[2];
};

constexpr double kLastPosition = 4294967295.0;
// What the Echo dialog's 6-character delay field can hold.
constexpr double kLongestDelay = 999999.0;

// The ranges are those the editor's dialogs let through: the scroll bars of
// Volume Ramp, the dial of Echo, the fields and dials of the tools.
constexpr ArgumentSyntax kLeft{"LEFT", Form::Integer, 0, kLastPosition, nullptr};
constexpr ArgumentSyntax kRight{"RIGHT", Form::Integer, 0, kLastPosition, nullptr};
constexpr ArgumentSyntax kStart{"START", Form::Integer, 0, 100, nullptr};
constexpr ArgumentSyntax kEnd{"END", Form::Integer, 0, 100, nullptr};
constexpr ArgumentSyntax kAmount{"AMOUNT", Form::Integer, 1, 100, nullptr};
constexpr ArgumentSyntax kDelay{"DELAY_MS", Form::Integer, 0, kLongestDelay, nullptr};
constexpr ArgumentSyntax kFactor{"FACTOR", Form::Real, 0, 10, nullptr};
constexpr ArgumentSyntax kGatePercent{"PERCENT", Form::Real, 0, 100, nullptr};
constexpr ArgumentSyntax kBits{"BITS", Form::Integer, 1, 8, EditorMessage::kQuantizeRange};
constexpr ArgumentSyntax kHz{"HZ", Form::Integer, 4000, 48000, EditorMessage::kRateRange};
constexpr ArgumentSyntax kCount{"COUNT", Form::Integer, -2147483648.0, 2147483647.0, nullptr};

const StepSyntax kSteps[] = {
    {"--block", StepKind::Block, 2, {kLeft, kRight}},
    {"--unmark", StepKind::Unmark, 0, {}},
    {"reverse", StepKind::Reverse, 0, {}},
    {"invert", StepKind::Invert, 0, {}},
    {"silence", StepKind::Silence, 0, {}},
    {"ringmod", StepKind::RingMod, 0, {}},
    {"maxvol", StepKind::MaxVolume, 0, {}},
    {"ramp", StepKind::Ramp, 2, {kStart, kEnd}},
    {"echo", StepKind::Echo, 2, {kAmount, kDelay}},
    {"echo-feedback", StepKind::EchoFeedback, 2, {kAmount, kDelay}},
    {"volume", StepKind::Volume, 1, {kFactor}},
    {"gate", StepKind::Gate, 1, {kGatePercent}},
    {"quantize", StepKind::Quantize, 1, {kBits}},
    {"rate", StepKind::Rate, 1, {kHz}},
    {"add", StepKind::Add, 1, {kCount}},
    {"cut", StepKind::Cut, 0, {}},
    {"crop", StepKind::Crop, 0, {}},
    {"repeat", StepKind::Repeat, 0, {}},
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
uint32_t OperationValue(StepKind kind, double value)
{
  switch (kind) {
    case StepKind::Volume: {
      // The factor is held in single precision; m is 6000 times it,
      // truncated, kept to 16 bits (0.7 gives 4199).
      const float factor = static_cast<float>(value);
      return static_cast<uint16_t>(
          static_cast<int32_t>(kVolumeScale * static_cast<double>(factor)));
    }
    case StepKind::Gate:
      // The decimal value of the text: its whole-number part ("5.0" is 5).
      return static_cast<uint32_t>(value);
    case StepKind::Add:
      return value < 1 ? 0 : static_cast<uint32_t>(value);
    default:
      return static_cast<uint32_t>(value);
  }
}

// Reads one argument of a step; an empty text when it is good.
std::string ReadArgument(const StepSyntax& step, const ArgumentSyntax& syntax,
                         const std::string& text, uint32_t& value)
{
  const std::string what = std::string(step.name) + " " + syntax.name;
  if (!IsNumber(text, syntax.form))
    return what + ": '" + text + "' is not a number";
  const double number = std::strtod(text.c_str(), nullptr);
  if (number < syntax.low || number > syntax.high) {
    if (syntax.rangeMessage != nullptr)
      return syntax.rangeMessage;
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
    uint32_t* values[] = {&step.first, &step.second};
    for (int a = 0; a < syntax->argumentCount; ++a, ++i) {
      std::string error = ReadArgument(*syntax, syntax->arguments[a], args[i], *values[a]);
      if (!error.empty())
        return error;
    }
    steps.push_back(step);
  }
  return {};
}

}  // namespace

const char* const kUsage =
    "usage: vnwave info FILE\n"
    "       vnwave edit IN OUT [STEP...]\n"
    "\n"
    "info prints the format, channels, rate, bits, bytes and samples of FILE.\n"
    "edit loads IN, applies the steps in order and saves OUT; with no steps it\n"
    "converts or copies. FILE, IN and OUT end in .wav or .voc, in any letter case.\n"
    "\n"
    "Steps work on the marked block, or on the whole file when none is marked:\n"
    "  --block LEFT RIGHT             mark the samples from LEFT to RIGHT\n"
    "  --unmark                       clear the marked block\n"
    "  reverse, invert, silence, ringmod, maxvol\n"
    "  ramp START END                 volume ramp from START to END percent (0-100)\n"
    "  echo AMOUNT DELAY_MS           echo of AMOUNT percent (1-100), DELAY_MS later\n"
    "  echo-feedback AMOUNT DELAY_MS  the same, every echo echoed again\n"
    "  volume FACTOR                  multiply the volume by FACTOR (0-10)\n"
    "  gate PERCENT                   silence the samples below PERCENT volume (0-100)\n"
    "  quantize BITS                  keep BITS bits of resolution (1-8)\n"
    "  rate HZ                        relabel the sampling rate (4000-48000)\n"
    "  add COUNT                      add COUNT silent samples before the block, or at the end\n"
    "  cut                            remove the samples LEFT to RIGHT - 1 and clear the block\n"
    "  crop                           keep only the samples LEFT to RIGHT - 1\n"
    "  repeat                         repeat the samples LEFT to RIGHT - 1 after themselves\n";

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
  return "unknown command '" + args[0] + "'";
}
