// vnwave convert, export and plot on real files: conversions from every
// format libsndfile offers into files the editor's own reader opens, round
// trips that keep a sine's frequency and level, dither and level options,
// every refusal with its message and nothing written, and plots read back.
#include <cairo.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "DocumentTesting.h"
#include "PlotLayout.h"
#include "Progress.h"
#include "TempDir.h"
#include "ToolRunning.h"
#include "Tool.h"
#include "WaveBytes.h"

namespace {

using namespace vornel::test;

constexpr double kPi = 3.141592653589793;

// A sound file of `seconds` of a sine of `hz` at `amplitude` (of full
// scale) in every channel, written by libsndfile; false when libsndfile
// cannot write that format.
bool WriteSine(const std::string& path, int format, int channels, int rate, double seconds,
               double hz, double amplitude)
{
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  if (!sf_format_check(&info))
    return false;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr)
    return false;
  const auto frames = static_cast<size_t>(seconds * rate);
  std::vector<float> samples(frames * channels);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[i * channels + c] = static_cast<float>(amplitude * std::sin(2 * kPi * hz * i / rate));
  const bool written = sf_writef_float(file, samples.data(), frames) == static_cast<sf_count_t>(frames);
  return sf_close(file) == 0 && written;
}

// A file's samples as libsndfile reads them (the first channel), and its rate.
struct Sound {
  std::vector<double> samples;
  int rate = 0;
};

Sound ReadSound(const std::string& path)
{
  SF_INFO info{};
  Sound sound;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    ADD_FAILURE() << "libsndfile cannot read " << path << ": " << sf_strerror(nullptr);
    return sound;
  }
  std::vector<float> frames(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  for (sf_count_t i = 0; i < read; ++i) sound.samples.push_back(frames[i * info.channels]);
  sound.rate = info.samplerate;
  return sound;
}

// One of the editor's files as its own reader loads it: all the data bytes
// as values -1 .. 1 ((s - 128) / 128), and its rate.
Sound LoadOurs(const std::string& path, std::vector<uint8_t>* bytes = nullptr)
{
  RecordingHost host;
  TWaveDocument doc(host);
  Sound sound;
  if (doc.Load(path.c_str()) != 1 || !host.messages.empty()) {
    ADD_FAILURE() << "the editor's reader does not open " << path;
    return sound;
  }
  const WAVEHDR& header = *doc.GetBuffer()->Header;
  const auto* data = reinterpret_cast<const uint8_t*>(header.lpData);
  for (uint32_t i = 0; i < header.dwBufferLength; ++i) sound.samples.push_back((data[i] - 128) / 128.0);
  if (bytes != nullptr)
    bytes->assign(data, data + header.dwBufferLength);
  sound.rate = static_cast<int>(doc.GetSampleRate());
  return sound;
}

// A sine of `hz` fitted to the middle of `sound` (a tenth left off at each
// end, where filters start and stop): its amplitude, and the power of what
// is left over relative to the sine's, in dB. A wrong frequency leaves
// nearly everything over.
struct SineFit {
  double amplitude;
  double residualDb;
};

SineFit FitSine(const Sound& sound, double hz)
{
  const size_t from = sound.samples.size() / 10;
  const size_t to = sound.samples.size() - from;
  double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0, mean = 0;
  for (size_t i = from; i < to; ++i) mean += sound.samples[i];
  mean /= static_cast<double>(to - from);
  for (size_t i = from; i < to; ++i) {
    const double s = std::sin(2 * kPi * hz * i / sound.rate);
    const double c = std::cos(2 * kPi * hz * i / sound.rate);
    const double y = sound.samples[i] - mean;
    ss += s * s, sc += s * c, cc += c * c, ys += y * s, yc += y * c;
  }
  const double det = ss * cc - sc * sc;
  const double a = (ys * cc - yc * sc) / det;
  const double b = (yc * ss - ys * sc) / det;
  double residual = 0;
  for (size_t i = from; i < to; ++i) {
    const double fit = a * std::sin(2 * kPi * hz * i / sound.rate) +
                       b * std::cos(2 * kPi * hz * i / sound.rate) + mean;
    residual += (sound.samples[i] - fit) * (sound.samples[i] - fit);
  }
  const double amplitude = std::hypot(a, b);
  const double signal = amplitude * amplitude / 2 * static_cast<double>(to - from);
  return {amplitude, 10 * std::log10(std::max(residual, 1e-30) / signal)};
}

std::vector<std::string> SortedNames(const TempDir& dir)
{
  std::vector<std::string> names = dir.Names();
  std::sort(names.begin(), names.end());
  return names;
}

class SoundCommandsTest : public testing::Test {
 protected:
  TempDir dir;
};

// Convert then export: 16-bit files of several layouts go to 8 bits and
// back to 16 bits, and the sine keeps its frequency and its level.
TEST_F(SoundCommandsTest, ARoundTripKeepsTheSinesFrequencyAndLevel)
{
  struct Row {
    const char* name;
    int format;
    int channels;
    int rate;
    const char* ours;  // the 8-bit file
    Args convertOptions;
    int ourRate;  // the rate of the 8-bit file
    const char* back;  // the exported file
    Args exportOptions;
    int backRate;
    double backResidualDb;  // the most left over besides the sine, dB
  };
  const std::vector<Row> rows = {
      {"44.1 kHz stereo WAV to 22050, back at 44100", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
       "a.wav", {"--rate", "22050"}, 22050, "b.wav", {"--rate", "44100"}, 44100, -35},
      {"48 kHz mono FLAC, its own rate", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 48000, "a.wav", {},
       48000, "b.flac", {}, 48000, -35},
      {"96 kHz 24-bit AIFF to the default 22050, as Ogg", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 2,
       96000, "a.wav", {}, 22050, "b.ogg", {}, 22050, -25},
      // A VOC file holds 10989 and 11111 near 11025; 10989 is nearer.
      {"44.1 kHz float WAV to an 11025 VOC (10989)", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100,
       "a.voc", {"--rate", "11025"}, 10989, "b.WAV", {"--rate", "11025"}, 11025, -35},
      {"4-channel WAV without dither", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 16000, "a.wav",
       {"--dither", "none"}, 16000, "b.wav", {}, 16000, -35},
  };
  const double hz = 997;
  const double amplitude = 0.5;  // -6 dBFS
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string in = dir.File("in");
    ASSERT_TRUE(WriteSine(in, row.format, row.channels, row.rate, 0.5, hz, amplitude));
    Args convert = {"convert", in, dir.File(row.ours)};
    convert.insert(convert.end(), row.convertOptions.begin(), row.convertOptions.end());
    const ToolRun converted = Vnwave(convert);
    ASSERT_EQ(converted.status, kSucceeded) << converted.err;
    EXPECT_EQ(converted.out + converted.err, "");

    const Sound ours = LoadOurs(dir.File(row.ours));
    EXPECT_EQ(ours.rate, row.ourRate);
    EXPECT_NEAR(ours.samples.size(), 0.5 * row.ourRate, 2);
    const SineFit ourFit = FitSine(ours, hz);
    EXPECT_NEAR(20 * std::log10(ourFit.amplitude / amplitude), 0, 0.1);
    EXPECT_LT(ourFit.residualDb, -35);

    Args exportArgs = {"export", dir.File(row.ours), dir.File(row.back)};
    exportArgs.insert(exportArgs.end(), row.exportOptions.begin(), row.exportOptions.end());
    const ToolRun exported = Vnwave(exportArgs);
    ASSERT_EQ(exported.status, kSucceeded) << exported.err;
    const Sound back = ReadSound(dir.File(row.back));
    EXPECT_EQ(back.rate, row.backRate);
    EXPECT_NEAR(back.samples.size(), ours.samples.size() * row.backRate / ours.rate, 2);
    const SineFit backFit = FitSine(back, hz);
    EXPECT_NEAR(20 * std::log10(backFit.amplitude / amplitude), 0, 0.2);
    EXPECT_LT(backFit.residualDb, row.backResidualDb);
    std::remove(dir.File(row.back).c_str());
  }
}

// Without resampling, export writes exactly the editor's 16-bit values
// (s - 128) * 256 of every data byte.
TEST_F(SoundCommandsTest, ExportWritesTheEditorsSixteenBitValues)
{
  const Bytes samples = Ramp(300);
  WriteBytes(dir.File("ramp.wav"), MonoWave(samples, 8000));
  ASSERT_EQ(Vnwave({"export", dir.File("ramp.wav"), dir.File("out.wav")}).status, kSucceeded);

  SF_INFO info{};
  SNDFILE* file = sf_open(dir.File("out.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  std::vector<short> values(400);
  const sf_count_t read = sf_read_short(file, values.data(), 400);
  sf_close(file);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EXPECT_EQ(info.samplerate, 8000);
  ASSERT_EQ(read, 300);
  for (size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(values[i], (samples[i] - 128) * 256) << "sample " << i;
}

// Every major format libsndfile writes here, with every encoding of it,
// converts into a file that the editor's reader (the code VN2.EXE
// compiles) opens, holding the tone.
TEST_F(SoundCommandsTest, EveryFormatLibsndfileOffersConvertsIntoAFileTheEditorOpens)
{
  int majors = 0;
  int subtypes = 0;
  sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &majors, sizeof majors);
  sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE_COUNT, &subtypes, sizeof subtypes);
  std::vector<std::string> converted;
  std::vector<std::string> odd;  // formats whose tone libsndfile itself does not read back
  for (int m = 0; m < majors; ++m) {
    SF_FORMAT_INFO major{};
    major.format = m;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &major, sizeof major);
    for (int s = 0; s < subtypes; ++s) {
      SF_FORMAT_INFO subtype{};
      subtype.format = s;
      sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE, &subtype, sizeof subtype);
      const std::string name = std::string(major.name) + ", " + subtype.name;
      const std::string in = dir.File(std::string("in.") + major.extension);
      // Some encodings take only one channel or only some rates.
      bool written = false;
      for (int rate : {44100, 8000, 48000}) {
        for (int channels : {2, 1}) {
          if (!written)
            written = WriteSine(in, major.format | subtype.format, channels, rate, 0.25, 440, 0.5);
        }
      }
      SF_INFO probe{};
      SNDFILE* readable = written ? sf_open(in.c_str(), SFM_READ, &probe) : nullptr;
      if (readable == nullptr) {
        // Not written here, or (headerless raw data) not readable without
        // being told its layout: not a format libsndfile offers as input.
        std::remove(in.c_str());
        continue;
      }
      sf_close(readable);
      SCOPED_TRACE(name);
      const ToolRun run = Vnwave({"convert", in, dir.File("out.wav")});
      ASSERT_EQ(run.status, kSucceeded) << run.err;
      const Sound ours = LoadOurs(dir.File("out.wav"));
      EXPECT_EQ(ours.rate, probe.samplerate);
      EXPECT_GT(ours.samples.size(), 0.2 * probe.samplerate);
      // The tone at the level libsndfile itself reads from the file.
      const double level = FitSine(ReadSound(in), 440).amplitude;
      EXPECT_NEAR(FitSine(ours, 440).amplitude, level, 0.02) << "the tone is there";
      if (level < 0.4)
        odd.push_back(name);
      converted.push_back(name);
      std::remove(in.c_str());
    }
  }
  // The formats people have must be among them.
  std::string all;
  for (const std::string& name : converted) all += name + "\n";
  for (const char* needed : {"WAV (Microsoft), Signed 16 bit PCM", "AIFF (Apple/SGI), Signed 24 bit PCM",
                             "FLAC (Free Lossless Audio Codec), Signed 16 bit PCM",
                             "OGG (OGG Container format), Vorbis", "WAV (Microsoft), 32 bit float"})
    EXPECT_NE(all.find(needed), std::string::npos) << needed << " not among:\n" << all;
  EXPECT_LE(odd.size(), 2u) << "libsndfile reads back another level than it wrote: "
                            << testing::PrintToString(odd);
}

TEST_F(SoundCommandsTest, ConvertRoundsWithDitherOrPlainly)
{
  const std::string in = dir.File("in.wav");
  ASSERT_TRUE(WriteSine(in, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 22050, 2, 1000, 0.891));
  struct Row {
    const char* dither;
    double low;  // the residual's power below the sine, dB
    double high;
  };
  // Rounding to 8 bits leaves noise of a twelfth of a step squared, and
  // the triangular dither adds twice that: 49.9 and 44.2 dB below a sine
  // at -1 dBFS.
  for (const Row& row : std::vector<Row>{{"tpdf", 43.7, 44.7}, {"none", 48.5, 51.5}}) {
    SCOPED_TRACE(row.dither);
    const std::string out = dir.File(std::string(row.dither) + ".wav");
    ASSERT_EQ(Vnwave({"convert", in, out, "--dither", row.dither}).status, kSucceeded);
    const double snr = -FitSine(LoadOurs(out), 1000).residualDb;
    EXPECT_GT(snr, row.low);
    EXPECT_LT(snr, row.high);
  }
}

// --gain and --normalize set the level; what lies beyond full scale is
// held there, counted and reported, and the file is still written.
TEST_F(SoundCommandsTest, GainAndNormalizeSetTheLevelAndClippingIsReported)
{
  const std::string in = dir.File("in.flac");
  ASSERT_TRUE(WriteSine(in, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 11025, 1, 441, 0.25));
  struct Row {
    Args options;
    int low;  // the smallest and largest sample written
    int high;
    bool clipped;
  };
  const std::vector<Row> rows = {
      {{}, 128 - 33, 128 + 33, false},
      {{"--gain", "-6.0206"}, 128 - 17, 128 + 17, false},
      {{"--normalize"}, 128 - 127, 128 + 127, false},
      {{"--normalize", "--dither", "none"}, 1, 255, false},
      {{"--gain", "18"}, 0, 255, true},
  };
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& arg : row.options) line += arg + " ";
    SCOPED_TRACE(line);
    Args args = {"convert", in, dir.File("out.wav")};
    args.insert(args.end(), row.options.begin(), row.options.end());
    const ToolRun run = Vnwave(args);
    ASSERT_EQ(run.status, kSucceeded) << run.err;
    std::vector<uint8_t> bytes;
    LoadOurs(dir.File("out.wav"), &bytes);
    const auto [low, high] = std::minmax_element(bytes.begin(), bytes.end());
    EXPECT_NEAR(*low, row.low, 1);
    EXPECT_NEAR(*high, row.high, 1);
    if (row.clipped)
      EXPECT_NE(run.err.find(" of 11025 samples were beyond full scale and were clipped"),
                std::string::npos)
          << run.err;
    else
      EXPECT_EQ(run.err, "");
  }
}

// Anything that cannot be converted, exported or plotted: a message that
// names the cause, exit status 1, and nothing written or left behind.
TEST_F(SoundCommandsTest, BadInputIsRefusedAndNothingIsWritten)
{
  const std::string sound = dir.File("sound.wav");
  ASSERT_TRUE(WriteSine(sound, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 0.1, 440, 0.5));
  const Bytes whole = ReadBytes(sound);
  const std::string empty = dir.File("empty.wav");
  WriteBytes(empty, Bytes());
  const std::string truncated = dir.File("truncated.flac");
  WriteBytes(truncated, Bytes(whole.begin(), whole.begin() + 20));
  const std::string text = dir.File("notes.ogg");
  WriteBytes(text, Text("These are my notes, not a sound at all."));
  const std::string textWave = dir.File("notes.wav");
  WriteBytes(textWave, Text("These are my notes, not a sound at all."));
  const std::string ours = dir.File("ours.wav");
  WriteBytes(ours, MonoWave(Ramp(1000), 8000));
  const std::string sixteen = dir.File("sixteen.wav");
  ASSERT_TRUE(WriteSine(sixteen, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 0.1, 440, 0.5));
  const std::string noFolder = dir.File("missing/out.wav");
  const std::string folder = dir.File("folder.wav");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  auto unreadable = [](const std::string& path) {
    return "Unable to read " + path + " as sound: ";
  };
  struct Row {
    const char* name;
    Args args;
    std::string err;  // the message, or its beginning when it ends with ": "
  };
  const std::vector<Row> rows = {
      {"empty file", {"convert", empty, dir.File("out.wav")}, unreadable(empty)},
      {"truncated header", {"convert", truncated, dir.File("out.wav")}, unreadable(truncated)},
      {"not sound", {"convert", text, dir.File("out.voc")}, unreadable(text)},
      {"missing file", {"convert", dir.File("gone.aiff"), dir.File("out.wav")},
       unreadable(dir.File("gone.aiff"))},
      {"convert to a kind not ours", {"convert", sound, dir.File("out.mp3")},
       "The name " + dir.File("out.mp3") + " does not end in .wav or .voc.\n"},
      {"export of a kind not ours", {"export", dir.File("in.flac"), dir.File("out.wav")},
       "The name " + dir.File("in.flac") + " does not end in .wav or .voc.\n"},
      {"export to a kind it does not write", {"export", ours, dir.File("out.mp3")},
       "The name " + dir.File("out.mp3") + " does not end in .wav, .flac or .ogg.\n"},
      {"plot to a kind it does not draw", {"plot", ours, dir.File("out.jpg")},
       "The name " + dir.File("out.jpg") + " does not end in .png or .svg.\n"},
      {"export of a 16-bit file", {"export", sixteen, dir.File("out.flac")},
       "The file is stored with 16-bit resolution. This version of Vornel can only process 8-bit "
       "files.\n"},
      {"plot of a file that is not sound", {"plot", textWave, dir.File("out.png")},
       "File is not in WaveAudio format.\n"},
      {"convert into a missing folder", {"convert", sound, noFolder},
       "Unable to open the file for saving.\n"},
      {"convert onto a folder", {"convert", sound, folder},
       "Unable to open the file for saving.\n"},
      {"export into a missing folder", {"export", ours, dir.File("missing/out.ogg")},
       "Unable to write " + dir.File("missing/out.ogg") + ".\n"},
      {"export onto a folder", {"export", ours, dir.File("folder.wav")},
       "Unable to write " + folder + ".\n"},
      {"plot into a missing folder", {"plot", ours, dir.File("missing/out.svg")},
       "Unable to write " + dir.File("missing/out.svg") + ".\n"},
      {"plot a block beyond the end", {"plot", ours, dir.File("out.png"), "--block", "0", "999"},
       "Right Sample value must be with the allowed range of samples.\n"},
      {"plot the spectrum beyond the end", {"plot", ours, dir.File("out.png"), "--spectrum", "999"},
       "plot --spectrum POSITION must lie within the file's 998 samples.\n"},
  };
  const std::vector<std::string> before = SortedNames(dir);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ToolRun run = Vnwave(row.args);

    EXPECT_EQ(run.status, kFailed);
    EXPECT_EQ(run.out, "");
    if (row.err.size() > 2 && row.err.compare(row.err.size() - 2, 2, ": ") == 0)
      EXPECT_EQ(run.err.substr(0, row.err.size()), row.err) << run.err;
    else
      EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(SortedNames(dir), before) << "no file is added or removed";
  }
}

TEST_F(SoundCommandsTest, OptionErrorsAreUsageErrors)
{
  struct Row {
    Args args;
    std::string reason;
  };
  const std::vector<Row> rows = {
      {{"convert", "in.flac"}, "convert needs IN and OUT"},
      {{"convert", "a", "b.wav", "--rate", "3999"}, "convert --rate must lie between 4000 and 48000"},
      {{"convert", "a", "b.wav", "--rate", "fast"}, "convert --rate: 'fast' is not a number"},
      {{"convert", "a", "b.wav", "--dither", "shaped"},
       "convert --dither: 'shaped' is neither tpdf nor none"},
      {{"convert", "a", "b.wav", "--gain"}, "convert --gain needs a value"},
      {{"convert", "a", "b.wav", "--gain", "61"}, "convert --gain must lie between -60 and 60"},
      {{"convert", "a", "b.wav", "--gain", "3", "--normalize"},
       "convert takes --gain or --normalize, not both"},
      {{"export", "a.wav", "b.ogg", "--rate", "500"}, "export --rate must lie between 1000 and 384000"},
      {{"export", "a.wav", "b.ogg", "--gain", "3"}, "export has no option '--gain'"},
      {{"plot", "a.wav", "b.png", "--size", "800"}, "plot --size: '800' is not of the form WIDTHxHEIGHT"},
      {{"plot", "a.wav", "b.png", "--size", "100x300"},
       "plot --size WIDTH must lie between 200 and 8000"},
      {{"plot", "a.wav", "b.png", "--block", "5"}, "plot --block needs two values"},
      {{"plot", "a.wav", "b.png", "--spectrum", "-1"}, "plot --spectrum: '-1' is not a number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const ToolRun run = Vnwave(row.args);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.err, row.reason + "\n\n" + Usage());
  }
}

// A PNG as cairo reads it back.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

Picture ReadPng(const std::string& path)
{
  Picture picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4));
  }
  cairo_surface_destroy(surface);
  cairo_debug_reset_static_data();
  return picture;
}

// Whether a pixel is of the waveform's blue (much more blue than red; the
// labels and the grid are grey).
bool IsWave(uint32_t pixel)
{
  const int r = pixel >> 16, b = pixel & 0xFF;
  return b - r > 50;
}

// A sine of 10 periods of 2000 samples between 28 and 228 over 960 x 360
// pixels: more samples than columns, so each column is a bar from the
// smallest to the largest sample under it. Its top lies at 228 in the
// columns of the crests, at 28 at the bottom in those of the troughs, and
// nowhere beyond.
TEST_F(SoundCommandsTest, APngPlotHasItsSizeAndTheSinesPeaksWhereTheyMustBe)
{
  const uint32_t count = 20000;
  Bytes samples(count + 2);
  for (uint32_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<uint8_t>(std::lround(128 + 100 * std::sin(2 * kPi * i / 2000)));
  WriteBytes(dir.File("sine.wav"), MonoWave(samples, 10000));
  for (const Args& size : {Args{}, Args{"--size", "640x480"}}) {
    SCOPED_TRACE(size.empty() ? "default size" : size[1]);
    Args args = {"plot", dir.File("sine.wav"), dir.File("sine.png")};
    args.insert(args.end(), size.begin(), size.end());
    const ToolRun run = Vnwave(args);
    ASSERT_EQ(run.status, kSucceeded) << run.err;

    const Picture picture = ReadPng(dir.File("sine.png"));
    const int width = size.empty() ? 960 : 640;
    const int height = size.empty() ? 360 : 480;
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    const PlotArea area = DataArea(width, height);
    const double crest = ValueY(228, area);
    const double trough = ValueY(28, area);
    EXPECT_LT(crest, area.top + area.height * 0.15) << "crests near the top";
    EXPECT_GT(trough, area.top + area.height * 0.85) << "troughs near the bottom";
    for (int period = 0; period < 10; ++period) {
      for (const auto& [position, y] : {std::pair<double, double>{500 + 2000.0 * period, crest},
                                        std::pair<double, double>{1500 + 2000.0 * period, trough}}) {
        const int x = static_cast<int>(SampleX(position, count, area));
        int top = -1, bottom = -1;
        for (int row = 0; row < height; ++row) {
          if (IsWave(picture.At(x, row))) {
            if (top < 0)
              top = row;
            bottom = row;
          }
        }
        const double found = y == crest ? top : bottom;
        EXPECT_NEAR(found, y, 2) << "column " << x << " at sample " << position;
      }
    }
    for (int x = static_cast<int>(area.left); x < area.left + area.width; ++x) {
      for (int row = 0; row < height; ++row) {
        if (IsWave(picture.At(x, row))) {
          ASSERT_TRUE(row >= crest - 2 && row <= trough + 2) << "column " << x << " row " << row;
        }
      }
    }
  }
}

// The analyser's picture of a tone: the tallest green bar is the one whose
// frequencies hold the tone, with the level bar in red at the right.
TEST_F(SoundCommandsTest, ASpectrumPlotShowsTheTonesBarTallest)
{
  const int rate = 11025;
  const double hz = 2000;  // bin 2000 * 512 / 11025 = 92.9, bar 11
  Bytes samples(11025);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<uint8_t>(std::lround(128 + 60 * std::sin(2 * kPi * hz * i / rate)));
  WriteBytes(dir.File("tone.wav"), MonoWave(samples, rate));
  ASSERT_EQ(Vnwave({"plot", dir.File("tone.wav"), dir.File("tone.png"), "--spectrum", "5000"}).status,
            kSucceeded);
  const Picture picture = ReadPng(dir.File("tone.png"));
  const PlotArea area = DataArea(960, 360);
  const double slot = area.width / 33;
  auto height = [&](int bar, uint32_t colour) {
    const int x = static_cast<int>(area.left + (bar + 0.5) * slot);
    int filled = 0;
    for (int y = 0; y < picture.height; ++y) filled += picture.At(x, y) == colour;
    return filled;
  };
  int tallest = 0;
  for (int bar = 1; bar < 32; ++bar)
    if (height(bar, 0x008000) > height(tallest, 0x008000))
      tallest = bar;
  EXPECT_EQ(tallest, 11);
  EXPECT_GT(height(32, 0x800000), 10) << "the level bar";
}

// An SVG plot is well formed: one root svg element and every tag closed in
// order.
TEST_F(SoundCommandsTest, AnSvgPlotIsWellFormed)
{
  WriteBytes(dir.File("ramp.voc"), Cat({Text("Creative Voice File"), Bytes{0x1A, 26, 0, 0x0A, 0x01,
                                                                        0x29, 0x11, 1, 0, 0, 0,
                                                                        166, 0},
                                        Ramp(3000), Bytes{0}}));
  for (const Args& options : {Args{"--block", "2000", "500"}, Args{"--spectrum", "1000"}}) {
    SCOPED_TRACE(options[0]);
    Args args = {"plot", dir.File("ramp.voc"), dir.File("ramp.svg")};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = Vnwave(args);
    ASSERT_EQ(run.status, kSucceeded) << run.err;
    const Bytes bytes = ReadBytes(dir.File("ramp.svg"));
    const std::string svg(bytes.begin(), bytes.end());
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
    std::vector<std::string> open;
    int roots = 0;
    for (size_t at = svg.find('<', 1); at != std::string::npos; at = svg.find('<', at + 1)) {
      const size_t end = svg.find('>', at);
      ASSERT_NE(end, std::string::npos);
      const std::string tag = svg.substr(at + 1, end - at - 1);
      const std::string name = tag.substr(tag[0] == '/', tag.find_first_of(" \t\n/>", 1) - (tag[0] == '/'));
      if (tag[0] == '/') {
        ASSERT_FALSE(open.empty()) << "</" << name << "> closes nothing";
        ASSERT_EQ(open.back(), name);
        open.pop_back();
      } else if (tag.back() != '/') {
        roots += open.empty();
        open.push_back(name);
      }
    }
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(roots, 1);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
  }
}

// The progress bar: nothing for the first second or off a terminal, then a
// bar with the percent and the speed, cleared at the end.
TEST(ProgressTest, ShowsABarOnATerminalAfterASecond)
{
  struct Row {
    const char* name;
    bool terminal;
    double finished;  // seconds the work took
    std::string shown;
  };
  const std::vector<Row> rows = {
      {"quick", true, 0.9, ""},
      {"not a terminal", false, 5, ""},
      {"slow", true, 2,
       "\r[###############---------------]  50 %  5.0x real time"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::ostringstream err;
    double now = 0;
    {
      Progress progress(err, row.terminal, 1000, [&] { return now; });
      now = row.finished;
      progress.Update(10000, 20000);
      EXPECT_EQ(err.str(), row.shown);
    }
    if (!row.shown.empty())
      EXPECT_EQ(err.str().substr(row.shown.size()), "\r" + std::string(70, ' ') + "\r");
    else
      EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
