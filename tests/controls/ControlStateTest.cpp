// A control's state record in a global memory block hung on its window by a
// property or a window word.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "ControlState.h"

namespace {

// The record kept in the block: a value and a flag, so the tests can see zero filling at creation
// and can see that a write through one accessor reaches the next one.
struct SampleState {
  int32_t value;
  int16_t flag;
};

constexpr char kClassName[] = "ControlStateTestWindow";
// Extra bytes for each window of the class, so that StatePlace::WindowWord(0) has room at offset 0
// for the block.
constexpr int kWindowBytes = 8;

// The places a control may keep its block in.
const StatePlace kPlaces[] = {StatePlace::Property("TestProp"), StatePlace::WindowWord(0)};

class ControlStateTest : public testing::Test {
 protected:
  // Registers the class once for the whole suite, with DefWindowProc, so only the state functions
  // touch the property or the window word.
  static void SetUpTestSuite()
  {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.cbWndExtra = kWindowBytes;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
  }
  // Each test gets a new window, which TearDown destroys, so a block left by one test is never
  // seen by the next.
  void SetUp() override
  {
    window = CreateWindow(kClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                          GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyWindow(window); }

  HWND window = nullptr;
};

UINT LockCount(HGLOBAL block)
{
  // GMEM_LOCKCOUNT masks the lock count out of the flags that GlobalFlags returns.
  return GlobalFlags(block) & GMEM_LOCKCOUNT;
}

TEST_F(ControlStateTest, CreatedZeroFilledAndInitialisedWhileLocked)
{
  for (int i = 0; i < 2; ++i) {
    const StatePlace& place = kPlaces[i];
    bool sawZero = false;
    // The initialiser receives the record before any other code touches it, so sawZero shows that
    // the block arrived zero-filled.
    ASSERT_TRUE(CreateState<SampleState>(window, place, [&sawZero](SampleState& state) {
      sawZero = state.value == 0 && state.flag == 0;
      state.value = 1234567;
    })) << i;
    EXPECT_TRUE(sawZero) << i;
    HGLOBAL block = place.Get(window);
    ASSERT_NE(block, nullptr) << i;
    EXPECT_EQ(LockCount(block), 0u) << i << ": unlocked after creation";
    // GlobalSize may round the size up, so the check is at least the record's size, not exactly
    // it.
    EXPECT_GE(GlobalSize(block), sizeof(SampleState)) << i;
    DestroyState<SampleState>(window, place, [](SampleState&) {});
  }
}

TEST_F(ControlStateTest, LockedForTheLifetimeOfTheAccessorOnly)
{
  for (int i = 0; i < 2; ++i) {
    const StatePlace& place = kPlaces[i];
    ASSERT_TRUE(CreateState<SampleState>(window, place, [](SampleState&) {})) << i;
    HGLOBAL block = place.Get(window);
    {
      // The accessor holds one lock on the block for as long as it lives, so the count is 1 inside
      // this block and 0 after it.
      LockedState<SampleState> state{window, place};
      ASSERT_TRUE(state) << i;
      EXPECT_EQ(LockCount(block), 1u) << i;
      state->flag = 7;
    }
    EXPECT_EQ(LockCount(block), 0u) << i;
    // A second accessor reads the 7 written through the first, which shows the write reached the
    // block itself.
    EXPECT_EQ((LockedState<SampleState>{window, place})->flag, 7) << i;
    DestroyState<SampleState>(window, place, [](SampleState&) {});
  }
}

TEST_F(ControlStateTest, DestroyCleansUpTakesTheBlockOffAndFreesIt)
{
  for (int i = 0; i < 2; ++i) {
    const StatePlace& place = kPlaces[i];
    ASSERT_TRUE(CreateState<SampleState>(window, place, [](SampleState& s) { s.value = 99; })) << i;
    HGLOBAL block = place.Get(window);
    int32_t cleanedUp = 0;
    // The cleanup sees the record before the block is freed, so the 99 set at creation is still
    // there.
    DestroyState<SampleState>(window, place, [&cleanedUp](SampleState& s) { cleanedUp = s.value; });
    EXPECT_EQ(cleanedUp, 99) << i;
    EXPECT_EQ(place.Get(window), nullptr) << i;
    // On a handle that has been freed, GlobalFlags answers GMEM_INVALID_HANDLE.
    EXPECT_EQ(GlobalFlags(block), static_cast<UINT>(GMEM_INVALID_HANDLE)) << i << ": freed";
  }
}

TEST_F(ControlStateTest, WindowWithoutABlockHasNoState)
{
  for (const StatePlace& place : kPlaces) {
    EXPECT_FALSE((LockedState<SampleState>{window, place}));
    // With no block, DestroyState must not call the cleanup; ADD_FAILURE records any call.
    DestroyState<SampleState>(window, place, [](SampleState&) { ADD_FAILURE() << "no cleanup"; });
  }
}

}  // namespace
