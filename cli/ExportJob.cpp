/*
 * Writes the loaded document's 8-bit mono samples as a 16-bit WAV or FLAC file, or as Ogg Vorbis,
 * through libsndfile, with the format chosen from the output's extension. RunExport turns the
 * bytes into floats and resamples them when another rate is asked for. It then rounds them to 16
 * bits and writes them in pieces into OutputFile's temporary path, which replaces the output only
 * once sf_close and Commit have both succeeded.
 */
#include "ExportJob.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "OutputFile.h"
#include "Progress.h"
#include "Resampler.h"
#include "Tool.h"

namespace {

// Samples written to the file at a time, so that the progress moves.
constexpr size_t kPiece = 65536;

std::string LowerExtension(const std::string& path)
{
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // A dot in a directory name is no extension: for "dir.x/file" the dot lies before the last
  // slash, so the result is empty.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return {};
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The document's samples as floats, -1 to 1: (s - 128) / 128.
std::vector<float> Samples(TWaveDocument& doc)
{
  const WAVEHDR& header = *doc.GetBuffer()->Header;
  const auto* data = reinterpret_cast<const uint8_t*>(header.lpData);
  std::vector<float> samples(header.dwBufferLength);
  // A byte of 0 gives -1, a byte of 128 gives 0, and a byte of 255 gives 127/128.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (data[i] - 128) / 128.0f;
  return samples;
}

// The 16-bit values of float samples: x * 32768 rounded, resampled values a
// little beyond full scale held there. Unresampled samples give exactly the
// editor's 16-bit values (s - 128) * 256.
std::vector<int16_t> SixteenBit(const std::vector<float>& samples)
{
  std::vector<int16_t> values(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    values[i] = static_cast<int16_t>(
        std::clamp(std::lround(samples[i] * 32768.0f), -32768L, 32767L));
  return values;
}

}  // namespace

int ExportFormatOf(const std::string& path)
{
  const std::string extension = LowerExtension(path);
  if (extension == ".wav")
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (extension == ".flac")
    return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  if (extension == ".ogg")
    return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  // 0 for any other extension; RunExport passes the value on to sf_open unchanged.
  return 0;
}

int RunExport(TWaveDocument& doc, const std::string& out, uint32_t rate, std::ostream& err,
              bool terminal)
{
  const uint32_t inputRate = doc.GetSampleRate();
  // With a zero rate there would be nothing to resample from and no rate to write.
  if (inputRate == 0) {
    err << "Unable to export: the file gives no sampling rate.\n";
    return kFailed;
  }
  // A rate of 0 means none was asked for: the file keeps the document's rate and is not resampled.
  const uint32_t outputRate = rate != 0 ? rate : inputRate;
  std::vector<float> samples = Samples(doc);
  if (outputRate != inputRate) {
    Resampler resampler(inputRate, outputRate);
    std::vector<float> resampled;
    if (!resampler.Process(samples.data(), samples.size(), resampled) ||
        !resampler.Finish(resampled)) {
      err << "Unable to export: " << resampler.Error() << '\n';
      return kFailed;
    }
    samples.swap(resampled);
  }
  OutputFile output(out);
  if (!output.Writable()) {
    err << CannotWriteMessage(out) << '\n';
    return kFailed;
  }
  SF_INFO info{};
  info.samplerate = static_cast<int>(outputRate);
  info.channels = 1;
  info.format = ExportFormatOf(out);
  SNDFILE* file = sf_open(output.TempPath().c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    // sf_strerror(nullptr) gives the message of the last sf_open that failed.
    err << CannotWriteMessage(out) << ' ' << sf_strerror(nullptr) << '\n';
    return kFailed;
  }
  const std::vector<int16_t> values = SixteenBit(samples);
  bool written = true;
  {
    Progress progress(err, terminal, outputRate);
    // Writing stops at the first short write. For example, 150000 values go out as 65536, 65536
    // and 18928.
    for (size_t at = 0; written && at < values.size(); at += kPiece) {
      const auto count = static_cast<sf_count_t>(std::min(kPiece, values.size() - at));
      written = sf_write_short(file, values.data() + at, count) == count;
      progress.Update(at + static_cast<size_t>(count), values.size());
    }
  }
  // sf_close runs even after a failed write. The temporary file is committed only when both the
  // writing and the closing succeeded.
  const bool closed = sf_close(file) == 0;
  if (!written || !closed || !output.Commit()) {
    err << CannotWriteMessage(out) << '\n';
    return kFailed;
  }
  return kSucceeded;
}
