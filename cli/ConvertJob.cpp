#include "ConvertJob.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ByteIO.h"
#include "EditLimits.h"
#include "FileKind.h"
#include "MmTypes.h"
#include "MonoMix.h"
#include "OutputFile.h"
#include "Progress.h"
#include "Quantizer.h"
#include "Resampler.h"
#include "SoundSource.h"
#include "Tool.h"
#include "ToolFiles.h"
#include "VocFile.h"
#include "WaveFile.h"

namespace {

// Frames read from the input at a time.
constexpr uint64_t kPieceFrames = 4096;
// The rate for inputs whose own rate the editor does not take.
constexpr uint32_t kFallbackRate = 22050;

// The rate the output holds: the one asked for or the default; a VOC file
// can only hold the rates of its time constants, so it gets the nearest
// of those, and the sound keeps its pitch.
uint32_t OutputRate(uint32_t inputRate, const SoundOptions& options, FileKind kind)
{
  const uint32_t rate = options.rate != 0 ? options.rate : DefaultConvertRate(inputRate);
  if (kind != FileKind::Voc)
    return rate;
  // The time constant the writer takes for a rate stands for that rate or
  // the next one the format holds above it; the one below may lie nearer.
  const uint8_t constant = VocTimeConstant(rate);
  const uint32_t above = VocRate(constant);
  if (constant > 0 && above > rate && rate - VocRate(constant - 1) < above - rate)
    return VocRate(constant - 1);
  return above;
}

// Reads the whole input, mixed down to mono and resampled to `rate`, and
// hands the output to `take` piece by piece. An empty text, or what went
// wrong.
std::string ReadResampled(SoundSource& source, uint32_t rate,
                          const std::function<void(const std::vector<float>&)>& take,
                          Progress& progress)
{
  Resampler resampler(source.Rate(), rate);
  if (!resampler.Error().empty())
    return resampler.Error();
  const auto channels = static_cast<size_t>(source.Channels());
  std::vector<float> frames(kPieceFrames * channels);
  std::vector<float> mixed(kPieceFrames);
  std::vector<float> piece;
  uint64_t done = 0;
  for (;;) {
    const int64_t read = source.Read(frames.data(), kPieceFrames);
    if (read < 0)
      return source.Error();
    if (read == 0)
      break;
    MixDown(frames.data(), static_cast<size_t>(read), source.Channels(), mixed.data());
    piece.clear();
    if (!resampler.Process(mixed.data(), static_cast<size_t>(read), piece))
      return resampler.Error();
    take(piece);
    done += static_cast<uint64_t>(read);
    progress.Update(done, source.Frames());
  }
  piece.clear();
  if (!resampler.Finish(piece))
    return resampler.Error();
  take(piece);
  return {};
}

// The gain that brings the peak of `mono` to the safe peak, or 1 for silence.
float NormalizingGain(const std::vector<float>& mono, Dither dither)
{
  float peak = 0;
  for (float value : mono) peak = std::max(peak, std::fabs(value));
  return peak > 0 ? Quantizer::SafePeak(dither) / peak : 1.0f;
}

// Writes the samples as an 8-bit mono file of the editor's, made by its own
// writers, into a new file that replaces `out` only once it is complete.
bool WriteOurFile(const std::string& out, FileKind kind, uint32_t rate,
                  std::vector<uint8_t>& samples, std::ostream& err)
{
  PCMWAVEFORMAT format{};
  format.wf.wFormatTag = 1;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = rate;
  format.wf.nAvgBytesPerSec = rate;
  format.wf.nBlockAlign = 1;
  format.wBitsPerSample = 8;
  WAVEHDR header{};
  header.lpData = reinterpret_cast<char*>(samples.data());
  header.dwBufferLength = static_cast<uint32_t>(samples.size());
  OutputFile file(out);
  if (!file.Writable()) {
    err << FileErrorMessage(FileError::UnableToOpenForSaving) << '\n';
    return false;
  }
  std::FILE* temp = file.OpenTemp();
  if (temp == nullptr) {
    err << FileErrorMessage(FileError::UnableToOpenForSaving) << '\n';
    return false;
  }
  OutputFileWriter writer(temp);
  FileError error =
      kind == FileKind::Voc ? WriteVoc(writer, format, header) : WriteWave(writer, format, header);
  if (error == FileError::None && !writer.Close())
    error = kind == FileKind::Voc ? FileError::VocSaveError : FileError::CannotSave;
  if (error == FileError::None && !file.Commit())
    error = kind == FileKind::Voc ? FileError::VocSaveError : FileError::CannotSave;
  if (error != FileError::None) {
    err << FileErrorMessage(error) << '\n';
    return false;
  }
  return true;
}

}  // namespace

uint32_t DefaultConvertRate(uint32_t inputRate)
{
  return inputRate >= EditLimit::kMinSampleRate && inputRate <= EditLimit::kMaxSampleRate
             ? inputRate
             : kFallbackRate;
}

int RunConvert(const std::string& in, const std::string& out, const SoundOptions& options,
               std::ostream& err, bool terminal)
{
  if (!HasKnownKind(out, err))
    return kFailed;
  const FileKind kind = FileKindOf(out);
  SoundSource source;
  const std::string openError = source.Open(in);
  if (!openError.empty()) {
    err << "Unable to read " << in << " as sound: " << openError << '\n';
    return kFailed;
  }
  const uint32_t rate = OutputRate(source.Rate(), options, kind);
  // The samples are rounded as they come, at the gain asked for; to
  // normalize, the peak must be known first, so the whole sound is kept
  // until it is.
  Quantizer quantizer(options.dither, static_cast<float>(std::pow(10.0, options.gainDb / 20)));
  std::vector<uint8_t> samples;
  std::vector<float> whole;
  const double expected = static_cast<double>(source.Frames()) * rate / source.Rate();
  if (expected + kPieceFrames < UINT32_MAX) {
    const auto room = static_cast<size_t>(expected) + kPieceFrames;
    if (options.normalize)
      whole.reserve(room);
    else
      samples.reserve(room);
  }
  bool tooLong = false;
  auto take = [&](const std::vector<float>& piece) {
    const size_t before = options.normalize ? whole.size() : samples.size();
    if (piece.size() > UINT32_MAX - kMinSampleBlock - before) {
      tooLong = true;
      return;
    }
    if (options.normalize) {
      whole.insert(whole.end(), piece.begin(), piece.end());
    } else {
      samples.resize(before + piece.size());
      quantizer.Quantize(piece.data(), piece.size(), samples.data() + before);
    }
  };
  std::string readError;
  {
    Progress progress(err, terminal, source.Rate());
    readError = ReadResampled(source, rate, take, progress);
  }
  if (readError.empty() && tooLong)
    readError = "the sound is too long for the editor's files";
  if (!readError.empty()) {
    err << "Unable to read " << in << " as sound: " << readError << '\n';
    return kFailed;
  }
  if (options.normalize) {
    quantizer = Quantizer(options.dither, NormalizingGain(whole, options.dither));
    samples.resize(whole.size());
    quantizer.Quantize(whole.data(), whole.size(), samples.data());
  }
  if (samples.size() < kMinSampleBlock) {
    err << "Unable to read " << in << " as sound: it holds too few samples for the editor.\n";
    return kFailed;
  }
  if (!WriteOurFile(out, kind, rate, samples, err))
    return kFailed;
  if (quantizer.Clipped() > 0)
    err << quantizer.Clipped() << " of " << samples.size()
        << " samples were beyond full scale and were clipped; a lower --gain avoids it.\n";
  return kSucceeded;
}
