#include "Resampler.h"

#include <algorithm>
#include <cmath>

namespace {

// Output is made in pieces of this many samples.
constexpr size_t kOutputPiece = 8192;

}  // namespace

Resampler::Resampler(double inRate, double outRate) : ratio_(outRate / inRate)
{
  if (inRate == outRate)
    return;
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
  soxr_error_t error = nullptr;
  soxr_ = soxr_create(inRate, outRate, 1, &error, &io, &quality, &runtime);
  if (error != nullptr) {
    error_ = std::string("cannot resample: ") + error;
    soxr_ = nullptr;
  }
}

Resampler::~Resampler()
{
  if (soxr_ != nullptr)
    soxr_delete(soxr_);
}

bool Resampler::Run(const float* in, size_t count, std::vector<float>& out)
{
  // With no input (the end), soxr gives what it holds back until it gives
  // nothing; otherwise it takes all the input while there is room for
  // the output.
  const size_t room = std::max(kOutputPiece, static_cast<size_t>(std::ceil(count * ratio_)) + 64);
  if (piece_.size() < room)
    piece_.resize(room);
  size_t used = 0;
  do {
    size_t taken = 0;
    size_t made = 0;
    const soxr_error_t error = soxr_process(soxr_, in == nullptr ? nullptr : in + used,
                                            count - used, &taken, piece_.data(), room, &made);
    if (error != nullptr) {
      error_ = std::string("cannot resample: ") + error;
      return false;
    }
    out.insert(out.end(), piece_.data(), piece_.data() + made);
    used += taken;
    if (in == nullptr && made == 0)
      return true;
  } while (in == nullptr || used < count);
  return true;
}

bool Resampler::Process(const float* in, size_t count, std::vector<float>& out)
{
  if (soxr_ == nullptr) {
    out.insert(out.end(), in, in + count);
    return error_.empty();
  }
  return count == 0 || Run(in, count, out);
}

bool Resampler::Finish(std::vector<float>& out)
{
  return soxr_ == nullptr ? error_.empty() : Run(nullptr, 0, out);
}
