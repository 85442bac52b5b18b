// Storms of random messages against the controls whose own tests have none:
// the dial, with its six functions, and the push button of every style, with
// its check, state, style and command-id messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>

#include "Button.h"
#include "Dial.h"
#include "MessageStorm.h"
#include "RecordingParent.h"
#include "Zeltcc.h"

namespace {

using vornel::test::RecordingParent;

constexpr int kId = 600;

// Every test gets its own parent window of 400 × 300, and SetUp stops the test unless the library
// reports version 0x0100.
class StormTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GETZELTVERSION(), 0x0100); }

  RecordingParent parent{400, 300};
};

// Picks each of eight values with chance 1/8: zero, ±1, ±100, both ends of SHORT's range, or a
// random draw cut to 16 bits. This keeps the range ends frequent. Each call takes two draws from
// the generator.
SHORT RandomShort(std::mt19937& random)
{
  const SHORT values[] = {0, 1, -1, 100, -100, SHRT_MAX, SHRT_MIN,
                          static_cast<SHORT>(random())};
  return values[random() % 8];
}

TEST_F(StormTest, Dial)
{
  HWND dial = parent.CreateChild(kDialClassName, 0, kId, 10, 10, 100, 80);
  ASSERT_NE(dial, nullptr);
  // Sends one of the dial's six functions at random. The getters write into the locals, which are
  // then thrown away. The setters' last argument is 0 or 1.
  auto own = [](HWND control, std::mt19937& random) {
    SHORT first = 0;
    SHORT second = 0;
    switch (random() % 6) {
      case 0:
        SETDIALPOS(control, RandomShort(random), random() % 2);
        break;
      case 1:
        GETDIALPOS(control);
        break;
      case 2:
        SETDIALRANGE(control, RandomShort(random), RandomShort(random), random() % 2);
        break;
      case 3:
        GETDIALRANGE(control, &first, &second);
        break;
      case 4:
        SETDIALTURNRANGE(control, RandomShort(random), RandomShort(random), random() % 2);
        break;
      default:
        GETDIALTURNRANGE(control, &first, &second);
        break;
    }
  };
  // The storm's only check is that the dial window still exists afterwards.
  vornel::test::RunMessageStorm(dial, {57, 3000, own});
  EXPECT_TRUE(IsWindow(dial));
}

TEST_F(StormTest, ButtonOfEachStyle)
{
  const DWORD styles[] = {WBS_PUSHBUTTON, WBS_DEFPUSHBUTTON, WBS_REPEATBUTTON, WBS_STATEBUTTON,
                          WBS_ICONBUTTON};
  // The seed goes up by one per style, so each style gets its own sequence, and that sequence is
  // the same on every run.
  uint32_t seed = 1001;
  for (DWORD style : styles) {
    // Every style's button takes the same place and id; it is destroyed at the end of its round.
    HWND button = parent.CreateChild(kButtonClassName, style, IDOK, 10, 10, 64, 28);
    ASSERT_NE(button, nullptr) << style;
    auto own = [](HWND control, std::mt19937& random) {
      switch (random() % 7) {
        case 0:
          SendMessage(control, BM_SETCHECK, random() % 3, 0);
          break;
        case 1:
          SendMessage(control, BM_GETCHECK, 0, 0);
          break;
        case 2:
          SendMessage(control, BM_SETSTATE, random() % 2, 0);
          break;
        case 3:
          SendMessage(control, BM_GETSTATE, 0, 0);
          break;
        case 4:
          // Any style word below 0x1000, with or without a redraw.
          SendMessage(control, BM_SETSTYLE, random() % 0x1000, random() % 2);
          break;
        case 5:
          SendMessage(control, WBM_STOPREPEAT, 0, 0);
          break;
        default:
          // Half the time 0, otherwise IDCANCEL.
          SendMessage(control, WBM_SETCOMMANDID, random() % 2 ? 0 : IDCANCEL, 0);
          break;
      }
    };
    vornel::test::RunMessageStorm(button, {seed++, 800, own});
    EXPECT_TRUE(IsWindow(button)) << style;
    DestroyWindow(button);
  }
}

}  // namespace
