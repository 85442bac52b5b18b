/*
 * Draws a throttled text bar on the error stream. Update stays quiet for the first second and
 * between redraws, and the destructor blanks the line once anything has been drawn.
 */
#include "Progress.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The bar appears once the work has taken this long.
constexpr double kQuietSeconds = 1.0;
// It is redrawn at most this often.
constexpr double kRedrawSeconds = 0.1;
constexpr int kBarWidth = 30;

}  // namespace

double Progress::SteadySeconds()
{
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Progress::Progress(std::ostream& err, bool terminal, double rate, Clock clock)
    : err_(err), terminal_(terminal), rate_(rate), clock_(std::move(clock)), start_(clock_())
{
}

Progress::~Progress()
{
  if (lastDrawn_ >= 0)
    err_ << '\r' << std::string(kBarWidth + 40, ' ') << '\r' << std::flush;
}

void Progress::Update(uint64_t done, uint64_t total)
{
  if (!terminal_ || total == 0)
    return;
  const double now = clock_();
  const double elapsed = now - start_;
  if (elapsed < kQuietSeconds || (lastDrawn_ >= 0 && now - lastDrawn_ < kRedrawSeconds))
    return;
  lastDrawn_ = now;
  // A done count beyond total is shown as 100 %.
  const double fraction = done >= total ? 1.0 : static_cast<double>(done) / total;
  const int filled = static_cast<int>(fraction * kBarWidth);
  // Speed is units per second divided by the rate: 88200 samples in 1 s at 22050 Hz shows 4.0x
  // real time.
  const double speed = done / elapsed / rate_;
  char figures[64];
  std::snprintf(figures, sizeof figures, "] %3d %%  %.1fx real time",
                static_cast<int>(fraction * 100), speed);
  err_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '-') << figures
       << std::flush;
}
