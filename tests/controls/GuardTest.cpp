// The guard that keeps exceptions inside the library: a window procedure
// that throws answers with its control's memory-failure answer and tells the
// parent; creation that throws makes no window; an export that throws
// answers 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <new>

#include "Guard.h"
#include "RecordingParent.h"

namespace {

using vornel::test::Command;
using vornel::test::RecordingParent;

constexpr char kThrowingClass[] = "GuardTestThrowing";
constexpr int kId = 150;
constexpr UINT kThrowNow = WM_USER + 1;  // the procedure throws for this message
constexpr UINT kAnswer = WM_USER + 2;    // the procedure answers 7
constexpr WORD kOutOfMemory = 0x0123;    // the notification of the test's answer
constexpr MemoryFailureAnswer kAnswerOnFailure{kOutOfMemory, -2};

bool failCreation = false;  // the procedure throws for WM_CREATE

LRESULT ThrowingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == kThrowNow || (message == WM_CREATE && failCreation))
    throw std::bad_alloc();
  if (message == kAnswer)
    return 7;
  return DefWindowProc(window, message, wParam, lParam);
}

LRESULT CALLBACK GuardedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(ThrowingProcedure, window, message, wParam, lParam, kAnswerOnFailure);
}

class GuardTest : public testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = GuardedProcedure;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = kThrowingClass;
    ASSERT_TRUE(RegisterClass(&windowClass));
  }
  static void TearDownTestSuite() { UnregisterClass(kThrowingClass, GetModuleHandle(nullptr)); }
  void TearDown() override { failCreation = false; }

  RecordingParent parent;
};

TEST_F(GuardTest, AThrowingMessageGetsTheControlsAnswerAndTheParentHearsOfIt)
{
  HWND control = parent.CreateChild(kThrowingClass, 0, kId, 0, 0, 50, 50);
  ASSERT_NE(control, nullptr);
  parent.Clear();
  EXPECT_EQ(SendMessage(control, kAnswer, 0, 0), 7) << "other messages pass through";
  EXPECT_TRUE(parent.Notifications().empty());
  EXPECT_EQ(SendMessage(control, kThrowNow, 0, 0), -2);
  EXPECT_EQ(parent.Notifications(),
            std::vector<vornel::test::Notification>{Command(control, kId, kOutOfMemory)});
  EXPECT_TRUE(IsWindow(control));
  DestroyWindow(control);
}

TEST_F(GuardTest, CreationThatThrowsMakesNoWindowAndTellsNobody)
{
  failCreation = true;
  EXPECT_EQ(parent.CreateChild(kThrowingClass, 0, kId, 0, 0, 50, 50), nullptr);
  EXPECT_TRUE(parent.Notifications().empty());
}

TEST(Guarded, AnExportThatThrowsAnswersZero)
{
  EXPECT_EQ(Guarded([]() -> HGLOBAL { throw std::bad_alloc(); }), nullptr);
  EXPECT_EQ(Guarded([]() -> WORD { throw std::bad_alloc(); }), 0);
  EXPECT_EQ(Guarded([] { return WORD{1}; }), 1);
  bool ran = false;
  Guarded([&] {
    ran = true;
    throw std::bad_alloc();
  });
  EXPECT_TRUE(ran);
}

}  // namespace
