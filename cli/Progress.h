// The progress of a long conversion on a terminal: a bar with the percent
// done and the speed, redrawn in place on one line. Nothing is shown when
// the messages do not go to a terminal, nor for work done within a second.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

class Progress {
 public:
  // Seconds on a steady clock; tests give their own.
  using Clock = std::function<double()>;

  // `rate` is the number of units (samples of the input) in one second of
  // sound, so the speed can be shown as times real time.
  Progress(std::ostream& err, bool terminal, double rate, Clock clock = SteadySeconds);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  // Clears the bar's line if one was drawn.
  ~Progress();

  // `done` of `total` units are done.
  void Update(uint64_t done, uint64_t total);

  static double SteadySeconds();

 private:
  std::ostream& err_;
  bool terminal_;
  double rate_;
  Clock clock_;
  double start_;
  double lastDrawn_ = -1;  // when the bar was last drawn; -1 before the first
};
