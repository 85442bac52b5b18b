// The library's controls: one list of their descriptors in the order of
// registration. The exit routine unregisters them in its own order, made from
// the descriptors' exit positions.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "ButtonClass.h"
#include "CalendarClass.h"
#include "ControlDescriptor.h"
#include "DateEditClass.h"
#include "DialClass.h"
#include "FontSelectClass.h"
#include "HierListClass.h"
#include "NumEditClass.h"
#include "PercentBarClass.h"
#include "TimeEditClass.h"
#include "XYButtonClass.h"

// In the order of registration.
inline constexpr const ControlDescriptor* kControls[] = {
    &kButtonControl,     &kNumEditControl,    &kDateEditControl, &kCalendarControl,
    &kTimeEditControl,   &kFontSelectControl, &kDialControl,     &kXYButtonControl,
    &kPercentBarControl, &kHierListControl,   &kComboBoxControl,
};

inline constexpr std::size_t kControlCount = std::size(kControls);

// The number of classes the exit routine knows, and so the bound of the exit
// positions.
inline constexpr int kExitPositions = 11;

// Indices into kControls in the exit routine's order.
constexpr std::array<std::size_t, kControlCount> ExitOrderOf(
    const ControlDescriptor* const (&controls)[kControlCount])
{
  std::array<std::size_t, kControlCount> order{};
  for (std::size_t i = 0; i < kControlCount; ++i) {
    std::size_t j = i;
    for (; j > 0 && controls[order[j - 1]]->exitPosition > controls[i]->exitPosition; --j)
      order[j] = order[j - 1];
    order[j] = i;
  }
  return order;
}

constexpr bool ExitPositionsAreDistinctAndKnown(
    const ControlDescriptor* const (&controls)[kControlCount])
{
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const int position = controls[i]->exitPosition;
    if (position < 0 || position >= kExitPositions)
      return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (controls[j]->exitPosition == position)
        return false;
    }
  }
  return true;
}

static_assert(ExitPositionsAreDistinctAndKnown(kControls),
              "every control needs its own place in the exit routine's order");

inline constexpr std::array<std::size_t, kControlCount> kExitOrder = ExitOrderOf(kControls);
