#include "DialogSettings.h"

#include <cstdlib>

namespace {

constexpr const char* kRates[] = {"5500",  "7333",  "8000",  "11000", "11025", "16000", "18900",
                                  "22050", "22254", "32000", "37800", "44056", "44100", "48000"};

}  // namespace

// The first rate is always selected; every later one that the output
// devices can play takes the selection over, so the last such one keeps it.
void FillRateList(TComboBoxData& list, uint32_t maxPlaybackRate)
{
  list.Strings.clear();
  list.Selection.clear();
  bool first = true;
  for (const char* rate : kRates) {
    const bool playable = std::strtoul(rate, nullptr, 10) <= maxPlaybackRate;
    list.AddString(rate, first || playable);
    first = false;
  }
}
