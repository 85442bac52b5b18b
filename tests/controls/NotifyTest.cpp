// A control's notification of its parent.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "Notify.h"
#include "RecordingParent.h"

namespace {

using vornel::test::Command;
using vornel::test::RecordingParent;

TEST(NotifyParentTest, SendsTheIdTheCodeAndTheControl)
{
  RecordingParent parent;
  HWND control = parent.CreateChild("STATIC", 0, 12, 0, 0, 10, 10);
  ASSERT_NE(control, nullptr);
  // The second call uses the largest 16-bit id and a code with only its top bit set, so a half cut
  // short or sign-extended in the packing would show in the comparison.
  NotifyParent(control, 345, 6);
  NotifyParent(control, 0xFFFF, 0x8000);
  EXPECT_EQ(parent.Notifications(),
            (std::vector{Command(control, 345, 6), Command(control, 0xFFFF, 0x8000)}));
}

}  // namespace
