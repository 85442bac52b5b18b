/*
 * Reads the arguments of convert, export and plot into a Command. kCommands gives each command its
 * action and the bit set of options it accepts. ParseSoundCommand takes IN and OUT from the second
 * and third arguments, then hands each later argument to ReadOption. ReadOption matches the
 * argument against its own table, checks the command's bit, reads the values with ReadWhole,
 * ReadReal or ReadSize, and moves the index past them. The first error text ends the parse and is
 * returned; an empty text means every argument was good.
 */
#include "SoundCommandLine.h"

#include <cmath>
#include <cstdlib>

#include "EditLimits.h"

namespace {

// Which options a command takes.
enum Option : unsigned {
  // Each option is a bit of its own, so a command's accepted set is their OR and ReadOption tests
  // membership with one AND.
  kRate = 1,
  kDither = 2,
  kGain = 4,
  kNormalize = 8,
  kBlock = 16,
  kSize = 32,
  kSpectrum = 64,
};

struct SoundCommandSyntax {
  const char* name;
  Command::Action action;
  unsigned options;
};

// Only convert takes dither, gain and normalize, and only plot takes block, size and spectrum;
// --rate is shared, but ReadOption gives it a different range for each action.
const SoundCommandSyntax kCommands[] = {
    {"convert", Command::Action::Convert, kRate | kDither | kGain | kNormalize},
    {"export", Command::Action::Export, kRate},
    {"plot", Command::Action::Plot, kBlock | kSize | kSpectrum},
};

// A linear search by exact name that returns null for any other name, which is how IsSoundCommand
// decides.
const SoundCommandSyntax* FindCommand(const std::string& name)
{
  for (const SoundCommandSyntax& syntax : kCommands) {
    if (name == syntax.name)
      return &syntax;
  }
  return nullptr;
}

// A decimal number written plainly (digits, perhaps a sign and a point);
// no exponents, words or blanks.
bool ReadReal(const std::string& text, double& value)
{
  // The character filter turns away texts strtod would accept, such as 1e3, inf, nan or a leading
  // blank. The end check then rejects texts like 1.2.3 or +-1 that pass the filter but do not
  // parse in full, and isfinite rejects a digit string too long for a double.
  if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string::npos)
    return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// A whole number from `low` to `high`; an empty text when it is good.
std::string ReadWhole(const std::string& what, const std::string& text, double low, double high,
                      uint32_t& value)
{
  double number = 0;
  // Only digits pass, so -5 and 2.5 fail here; ReadReal is still needed to make the number and to
  // reject the empty text, which passes the digit test.
  if (text.find_first_not_of("0123456789") != std::string::npos || !ReadReal(text, number))
    return what + ": '" + text + "' is not a number";
  if (number < low || number > high)
    return what + " must lie between " + std::to_string(static_cast<uint64_t>(low)) + " and " +
           std::to_string(static_cast<uint64_t>(high));
  value = static_cast<uint32_t>(number);
  return {};
}

// --size WxH: two whole numbers joined by an x.
std::string ReadSize(const std::string& text, SoundOptions& options)
{
  // The first x splits the text: 960x360 gives 960 and 360, while 960x360x2 leaves 360x2 as the
  // height, which fails the digit test.
  const size_t x = text.find('x');
  if (x == std::string::npos)
    return "plot --size: '" + text + "' is not of the form WIDTHxHEIGHT";
  uint32_t width = 0;
  uint32_t height = 0;
  std::string error =
      ReadWhole("plot --size WIDTH", text.substr(0, x), kMinPlotSide, kMaxPlotSide, width);
  // The height is read only when the width was good, so the error reported is the first one found.
  if (error.empty())
    error = ReadWhole("plot --size HEIGHT", text.substr(x + 1), kMinPlotSide, kMaxPlotSide, height);
  options.width = static_cast<int>(width);
  options.height = static_cast<int>(height);
  return error;
}

// Reads the option at args[i] with its values and moves i past them.
std::string ReadOption(const SoundCommandSyntax& syntax, const std::vector<std::string>& args,
                       size_t& i, SoundOptions& options)
{
  struct OptionName {
    const char* name;
    Option option;
    size_t values;
  };
  static const OptionName kNames[] = {
      {"--rate", kRate, 1},       {"--dither", kDither, 1},     {"--gain", kGain, 1},
      {"--normalize", kNormalize, 0}, {"--block", kBlock, 2}, {"--size", kSize, 1},
      {"--spectrum", kSpectrum, 1},
  };
  const std::string what = std::string(syntax.name) + " " + args[i];
  const OptionName* found = nullptr;
  for (const OptionName& name : kNames) {
    // An option that the table knows but this command's set lacks counts as unknown, so plot
    // --gain is rejected like a misspelling.
    if (args[i] == name.name && (syntax.options & name.option) != 0)
      found = &name;
  }
  if (found == nullptr)
    return std::string(syntax.name) + " has no option '" + args[i] + "'";
  // Counts the arguments after the option. With five arguments and the option at index 4 none
  // remain, so --block, which needs two, fails here; this check keeps args[i + 1] and args[i + 2]
  // below in range.
  if (args.size() - i - 1 < found->values)
    return what + " needs " + (found->values == 2 ? "two values" : "a value");
  const std::string value = found->values > 0 ? args[i + 1] : std::string();
  std::string error;
  switch (found->option) {
    case kRate:
      // convert's rate is bounded by the editor's sample-rate limits, export's by kMinExportRate
      // and kMaxExportRate.
      error = syntax.action == Command::Action::Convert
                  ? ReadWhole(what, value, EditLimit::kMinSampleRate, EditLimit::kMaxSampleRate,
                              options.rate)
                  : ReadWhole(what, value, kMinExportRate, kMaxExportRate, options.rate);
      break;
    case kDither:
      if (value == "tpdf" || value == "none")
        options.dither = value == "tpdf" ? Dither::Tpdf : Dither::None;
      else
        error = what + ": '" + value + "' is neither tpdf nor none";
      break;
    case kGain:
      if (!ReadReal(value, options.gainDb))
        error = what + ": '" + value + "' is not a number";
      else if (std::fabs(options.gainDb) > kMaxGainDb)
        error = what + " must lie between -60 and 60";
      break;
    case kNormalize:
      options.normalize = true;
      break;
    case kBlock:
      options.block = true;
      // LEFT and RIGHT take any 32-bit value, and RIGHT is read only when LEFT was good.
      error = ReadWhole(what + " LEFT", value, 0, 4294967295.0, options.left);
      if (error.empty())
        error = ReadWhole(what + " RIGHT", args[i + 2], 0, 4294967295.0, options.right);
      break;
    case kSize:
      error = ReadSize(value, options);
      break;
    case kSpectrum:
      options.spectrum = true;
      error = ReadWhole(what, value, 0, 4294967295.0, options.position);
      break;
  }
  i += 1 + found->values;
  return error;
}

}  // namespace

bool IsSoundCommand(const std::string& name)
{
  return FindCommand(name) != nullptr;
}

std::string ParseSoundCommand(const std::vector<std::string>& args, Command& command)
{
  // The lookup's result is used directly, so args[0] must be one of kCommands' names, as
  // IsSoundCommand reports.
  const SoundCommandSyntax& syntax = *FindCommand(args[0]);
  if (args.size() < 3)
    return std::string(syntax.name) + " needs IN and OUT";
  command.action = syntax.action;
  command.in = args[1];
  command.out = args[2];
  command.sound = SoundOptions();
  // Each call either returns an error, which ends the loop, or moves i past the option and its
  // values.
  for (size_t i = 3; i < args.size();) {
    const std::string error = ReadOption(syntax, args, i, command.sound);
    if (!error.empty())
      return error;
  }
  // The test is on the value, so --gain 0 --normalize is accepted; only convert takes these two
  // options, hence the message names it.
  if (command.sound.normalize && command.sound.gainDb != 0)
    return "convert takes --gain or --normalize, not both";
  return {};
}

std::string SoundCommandsUsage()
{
  return "       vnwave convert IN OUT [--rate HZ] [--dither tpdf|none] [--gain DB|--normalize]\n"
         "       vnwave export IN OUT [--rate HZ]\n"
         "       vnwave plot IN OUT [--block LEFT RIGHT] [--size WxH] [--spectrum POSITION]\n";
}

std::string SoundCommandsHelp()
{
  return "\n"
         "convert, export and plot are in the Linux build of vnwave:\n"
         "convert reads any sound file libsndfile reads (WAV, AIFF, FLAC, Ogg, ...),\n"
         "mixes its channels to mono, resamples it with libsoxr (very high quality) to\n"
         "HZ (4000-48000; default the file's own rate when it lies there, else 22050;\n"
         "a VOC file takes the nearest rate its format holds), applies --gain DB\n"
         "(-60 to 60) or --normalize, rounds to 8 bits with triangular dither (or\n"
         "none) and writes OUT as an 8-bit mono .wav or .voc file.\n"
         "export writes the 8-bit file IN as a 16-bit .wav, .flac or .ogg file,\n"
         "resampled to HZ (1000-384000) when --rate is given.\n"
         "plot draws IN's waveform (or with --spectrum the analyser's 32 bars at\n"
         "sample POSITION) into OUT, a .png or .svg picture of --size pixels\n"
         "(default 960x360, each side 200-8000), with the block from LEFT to RIGHT\n"
         "highlighted.\n";
}
