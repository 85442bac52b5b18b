#include "ConvertJob.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ByteIO.h"
#include "EditLimits.h"
#include "FileKind.h"
#include "MmTypes.h"
#include "MonoMix.h"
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
constexpr uint64_t kPieceFrames = 32768;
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

// Reads the whole input, mixed down to mono and resampled to `rate`, into
// `mono`. An empty text, or what went wrong.
std::string ReadResampled(SoundSource& source, uint32_t rate, std::vector<float>& mono,
                          Progress& progress)
{
  Resampler resampler(source.Rate(), rate);
  if (!resampler.Error().empty())
    return resampler.Error();
  const auto channels = static_cast<size_t>(source.Channels());
  std::vector<float> frames(kPieceFrames * channels);
  std::vector<float> mixed(kPieceFrames);
  uint64_t done = 0;
  for (;;) {
    const int64_t read = source.Read(frames.data(), kPieceFrames);
    if (read < 0)
      return source.Error();
    if (read == 0)
      break;
    MixDown(frames.data(), static_cast<size_t>(read), source.Channels(), mixed.data());
    if (!resampler.Process(mixed.data(), static_cast<size_t>(read), mono))
      return resampler.Error();
    if (mono.size() > UINT32_MAX - kMinSampleBlock)
      return "the sound is too long for the editor's files";
    done += static_cast<uint64_t>(read);
    progress.Update(done, source.Frames());
  }
  return resampler.Finish(mono) ? std::string() : resampler.Error();
}

// The gain that brings the peak of `mono` to the safe peak, or 1 for silence.
float NormalizingGain(const std::vector<float>& mono, Dither dither)
{
  float peak = 0;
  for (float value : mono) peak = std::max(peak, std::fabs(value));
  return peak > 0 ? Quantizer::SafePeak(dither) / peak : 1.0f;
}

// Writes the samples as an 8-bit mono file of the editor's, through its own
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
  FileWriter file;
  if (!file.Open(out)) {
    err << FileErrorMessage(FileError::UnableToOpenForSaving) << '\n';
    return false;
  }
  const FileError error =
      kind == FileKind::Voc ? WriteVoc(file, format, header) : WriteWave(file, format, header);
  if (error != FileError::None) {
    err << FileErrorMessage(error) << '\n';
    return false;
  }
  if (!file.Commit()) {
    err << FileErrorMessage(kind == FileKind::Voc ? FileError::VocSaveError
                                                  : FileError::CannotSave)
        << '\n';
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
  std::vector<float> mono;
  {
    Progress progress(err, terminal, source.Rate());
    const std::string readError = ReadResampled(source, rate, mono, progress);
    if (!readError.empty()) {
      err << "Unable to read " << in << " as sound: " << readError << '\n';
      return kFailed;
    }
  }
  if (mono.size() < kMinSampleBlock) {
    err << "Unable to read " << in << " as sound: it holds too few samples for the editor.\n";
    return kFailed;
  }
  const float gain = options.normalize ? NormalizingGain(mono, options.dither)
                                       : static_cast<float>(std::pow(10.0, options.gainDb / 20));
  Quantizer quantizer(options.dither, gain);
  std::vector<uint8_t> samples(mono.size());
  quantizer.Quantize(mono.data(), mono.size(), samples.data());
  if (!WriteOurFile(out, kind, rate, samples, err))
    return kFailed;
  if (quantizer.Clipped() > 0)
    err << quantizer.Clipped() << " of " << samples.size()
        << " samples were beyond full scale and were clipped; a lower --gain avoids it.\n";
  return kSucceeded;
}
