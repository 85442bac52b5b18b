// Changing the rate of a mono signal with libsoxr at its very-high-quality
// setting (28-bit precision, linear phase, the pass band kept to 91 % of
// the lower Nyquist frequency and nothing above that frequency let
// through). Equal rates copy the signal untouched.
#pragma once

#include <soxr.h>

#include <string>
#include <vector>

class Resampler {
 public:
  Resampler(double inRate, double outRate);
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;
  ~Resampler();

  // Why the resampler could not be made or went wrong; empty when all is well.
  const std::string& Error() const { return error_; }

  // Takes `count` more input samples and appends the output they give to
  // `out`; false on an error.
  bool Process(const float* in, size_t count, std::vector<float>& out);
  // Appends the output still held back at the end of the input.
  bool Finish(std::vector<float>& out);

 private:
  bool Run(const float* in, size_t count, std::vector<float>& out);

  soxr_t soxr_ = nullptr;  // null when the rates are equal
  double ratio_;
  std::vector<float> piece_;  // where soxr puts its output before it is appended
  std::string error_;
};
