// The controller's picture while sound plays: the scope trace, the spectrum
// bars or dots, the level bar and the grey background, read back from the
// pixels of the drawing area. The scripted driver reports the position, so
// every picture is of known samples; ticks are run by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CommandIds.h"
#include "ResourceIds.h"
#include "SoundSink.h"
#include "SpectrumReport.h"
#include "SpectrumPicture.h"
#include "SpectrumTransform.h"
#include "TransportTesting.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

constexpr int kSurface = 115;

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(128, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr double kRate = 11025;

std::vector<uint8_t> Constant(size_t count, uint8_t value)
{
  return std::vector<uint8_t>(count, value);
}

// A sweep from `from` to `to` Hz over the samples.
std::vector<uint8_t> Chirp(size_t count, double from, double to)
{
  std::vector<uint8_t> samples(count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    phase += 6.283185307179586 * (from + (to - from) * i / count) / kRate;
    samples[i] = static_cast<uint8_t>(std::lround(128 + 100 * std::sin(phase)));
  }
  return samples;
}

std::vector<uint8_t> Tone(size_t count, double hz)
{
  std::vector<uint8_t> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] =
        static_cast<uint8_t>(std::lround(128 + 100 * std::sin(6.283185307179586 * hz * i / kRate)));
  return samples;
}

class ScopeTest : public TransportTest {
 protected:
  // Plays a file of `samples` with the controller open, its choices set,
  // and draws one tick with the device at `position`.
  void PlayAt(const std::vector<uint8_t>& samples, uint32_t position, bool scope, int choice)
  {
    ASSERT_NE(OpenSound(samples), nullptr);
    Command(CM_WAVE_PLAY);
    Command(CM_WAVE_CONTROLLER);
    ASSERT_NE(Controller(), nullptr);
    // The controller shows itself first, as it does before its first tick.
    UpdateWindow(ControllerWindow());
    Choose(scope, choice);
    Tick(position);
  }

  void Choose(bool scope, int choice)
  {
    // The radio buttons' range of ids holds the Oscilloscope check box too.
    CheckRadioButton(ControllerWindow(), kBars, kOff, choice);
    CheckDlgButton(ControllerWindow(), kScope, scope ? BST_CHECKED : BST_UNCHECKED);
  }

  void Tick(uint32_t position)
  {
    driver.position = position;
    Controller()->Display(TMediaController::kDisplayTick);
  }

  HWND Area() { return GetDlgItem(ControllerWindow(), kSurface); }

  // The boxes the arithmetic gives for the document's samples at `position`.
  SpectrumBoxes Expected(const std::vector<uint8_t>& samples, uint32_t position, bool dots)
  {
    RECT rect;
    GetClientRect(Area(), &rect);
    const SpectrumTables tables;
    std::vector<int16_t> work(kWorkSize);
    const SampleWindow window{samples.data(), static_cast<uint32_t>(samples.size() - 2)};
    const int32_t level =
        Transform(work.data(), tables, window, position - static_cast<uint32_t>(rect.right));
    return SpectrumBars(work.data(), tables, level, {0, 0, rect.right, rect.bottom}, dots);
  }

  // How many pixels of the column x are `colour`.
  static int Count(const WindowPixels& pixels, int x, COLORREF colour)
  {
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y) n += pixels.At(x, y) == colour;
    return n;
  }

  static int CountAll(const WindowPixels& pixels, COLORREF colour)
  {
    int n = 0;
    for (int x = 0; x < pixels.Width(); ++x) n += Count(pixels, x, colour);
    return n;
  }

  // Each box is filled with `colour` and the row above it is not.
  static void ExpectBox(const WindowPixels& pixels, const Box& box, COLORREF colour, int bar)
  {
    for (int x = box.left; x < box.right; ++x) {
      for (int y = box.top; y < box.bottom; ++y)
        ASSERT_EQ(pixels.At(x, y), colour) << "bar " << bar << " at " << x << "," << y;
      if (box.top > 0) {
        EXPECT_EQ(pixels.At(x, box.top - 1), kGrey) << "bar " << bar << " above its top";
      }
      if (box.bottom < pixels.Height()) {
        EXPECT_EQ(pixels.At(x, box.bottom), kGrey) << "bar " << bar << " below its bottom";
      }
    }
  }
};

TEST_F(ScopeTest, SilenceIsAFlatMiddleTraceWithoutBarsOrLevel)
{
  PlayAt(Constant(3000, 128), 2001, true, kBars);
  const WindowPixels pixels(Area());
  EXPECT_EQ(pixels.Width(), kDisplayWidth) << "the area vnwave spectrum reports for";
  EXPECT_EQ(pixels.Height(), kDisplayHeight);
  const int middle = pixels.Height() / 2;
  for (int x = 0; x < pixels.Width() - 1; ++x) {
    EXPECT_EQ(pixels.At(x, middle), kBlack) << "x=" << x;
    EXPECT_EQ(Count(pixels, x, kGrey), pixels.Height() - 1) << "x=" << x;
  }
  EXPECT_EQ(CountAll(pixels, kGreen), 0);
  EXPECT_EQ(CountAll(pixels, kRed), 0);
}

TEST_F(ScopeTest, FullScaleNegativeSoundFillsTheLevelBar)
{
  PlayAt(Constant(3000, 0), 2002, false, kBars);
  const WindowPixels pixels(Area());
  const SpectrumBoxes boxes = Expected(Constant(3000, 0), 2002, false);
  EXPECT_EQ(boxes.LevelBar.top, 0);
  EXPECT_EQ(boxes.LevelBar.bottom, pixels.Height());
  ExpectBox(pixels, boxes.LevelBar, kRed, kBarCount);
  for (int b = 0; b < kBarCount; ++b) ExpectBox(pixels, boxes.Bars[b], kGreen, b);
}

TEST_F(ScopeTest, BarsAndDotsStandWhereTheSpectrumPutsThem)
{
  const std::vector<uint8_t> chirp = Chirp(8000, 100, 5500);
  const std::vector<uint8_t> tone = Tone(4000, 2000);
  for (int choice : {kBars, kDots}) {
    const std::vector<uint8_t>& sound = choice == kBars ? chirp : tone;
    const uint32_t position = choice == kBars ? 4503 : 3004;
    PlayAt(sound, position, false, choice);
    const WindowPixels pixels(Area());
    const SpectrumBoxes boxes = Expected(sound, position, choice == kDots);
    for (int b = 0; b < kBarCount; ++b) {
      ExpectBox(pixels, boxes.Bars[b], kGreen, b);
      if (choice == kDots) {
        EXPECT_LE(boxes.Bars[b].bottom - boxes.Bars[b].top, kDotHeight);
      }
    }
    ExpectBox(pixels, boxes.LevelBar, kRed, kBarCount);
    SaveWindowShot(ControllerWindow(), choice == kBars ? "scope-chirp-bars" : "scope-tone-dots");
  }
}

// The tallest green column lies in the slot of the tone's band; bar b
// covers 8b ... 8b + 7 times the rate / 512.
TEST_F(ScopeTest, AToneRaisesTheBarOfItsBand)
{
  uint32_t position = 3100;
  for (int band : {2, 7, 12, 17, 22, 27}) {
    PlayAt(Tone(4000, (8 * band + 4) * kRate / 512), ++position, false, kBars);
    const WindowPixels pixels(Area());
    const int slot = pixels.Width() / 33;
    int tallest = 1;
    for (int b = 1; b < kBarCount; ++b) {
      if (Count(pixels, slot * b, kGreen) > Count(pixels, slot * tallest, kGreen))
        tallest = b;
    }
    EXPECT_EQ(tallest, band);
  }
}

TEST_F(ScopeTest, OffWithoutTheScopeLeavesOnlyGrey)
{
  PlayAt(Tone(4000, 1000), 2005, false, kOff);
  const WindowPixels pixels(Area());
  EXPECT_EQ(CountAll(pixels, kGrey), pixels.Width() * pixels.Height());
}

TEST_F(ScopeTest, NearTheStartTheTraceBeginsOnTheMiddleLine)
{
  const uint32_t position = 50;
  PlayAt(Constant(3000, 0), position, true, kOff);
  const WindowPixels pixels(Area());
  const int w = pixels.Width();
  for (int x = 0; x < w - static_cast<int>(position); ++x)
    EXPECT_EQ(pixels.At(x, pixels.Height() / 2), kBlack) << "x=" << x;
  // The samples of value 0 lie on the top row.
  const int top = TraceY(-32768, pixels.Height());
  ASSERT_EQ(top, 0);
  for (int x = w - static_cast<int>(position) + 1; x < w - 1; ++x)
    EXPECT_EQ(pixels.At(x, top), kBlack) << "x=" << x;
}

TEST_F(ScopeTest, TheScopeAloneTracesTheLastSamples)
{
  const std::vector<uint8_t> tone = Tone(4000, 300);
  const uint32_t position = 2500;
  PlayAt(tone, position, true, kOff);
  const WindowPixels pixels(Area());
  const int w = pixels.Width();
  for (int x = 0; x < w - 1; ++x) {
    const int16_t value = static_cast<int16_t>((tone[position - w + x] - 128) * 256);
    EXPECT_EQ(pixels.At(x, TraceY(value, pixels.Height())), kBlack) << "x=" << x;
  }
  EXPECT_EQ(CountAll(pixels, kGreen), 0);
  EXPECT_EQ(CountAll(pixels, kRed), 0);
  SaveWindowShot(ControllerWindow(), "scope-alone");
}

// While paused the position stands still: the picture is left as it is
// until a choice changes.
TEST_F(ScopeTest, APausedPlaybackIsNotRedrawn)
{
  PlayAt(Tone(4000, 1500), 2006, true, kBars);
  Press(IDC_CONTROLLER_PAUSE);
  HDC dc = GetDC(Area());
  SetPixel(dc, 0, 0, RGB(255, 255, 255));
  ReleaseDC(Area(), dc);
  Tick(2006);
  EXPECT_EQ(WindowPixels(Area()).At(0, 0), RGB(255, 255, 255)) << "not redrawn";
  Choose(true, kDots);
  Tick(2006);
  EXPECT_NE(WindowPixels(Area()).At(0, 0), RGB(255, 255, 255)) << "a new choice redraws";
}

TEST_F(ScopeTest, StopClearsTheArea)
{
  PlayAt(Tone(4000, 1500), 2007, true, kBars);
  Press(IDC_CONTROLLER_STOP);
  const WindowPixels pixels(Area());
  EXPECT_EQ(CountAll(pixels, kGrey), pixels.Width() * pixels.Height());
}

// Through the system's wave functions into the session's sound sink: the
// display timer draws while the sound really plays. One second of
// full-scale negative samples, then one of silence.
class RealScopeTest : public ScopeTest {
 protected:
  void SetUp() override
  {
    if (SoundFile().empty())
      GTEST_SKIP() << "not inside a headless test session";
    ASSERT_NE(MakeFrame(), nullptr);
  }
};

TEST_F(RealScopeTest, LevelBarAndTraceFollowThePlayback)
{
  std::vector<uint8_t> sound = Constant(11025, 0);
  sound.resize(2 * 11025, 128);
  ASSERT_NE(OpenSound(sound), nullptr);
  Command(CM_WAVE_CONTROLLER);
  Choose(false, kBars);
  Press(IDC_CONTROLLER_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);

  ASSERT_TRUE(PumpUntil([&] {
    const WindowPixels pixels(Area());
    return Count(pixels, pixels.Width() - 3, kRed) == pixels.Height();
  })) << "all samples 0: the level bar fills the height";
  Choose(true, kBars);
  ASSERT_TRUE(PumpUntil([&] {
    const WindowPixels pixels(Area());
    for (int x = 0; x < pixels.Width() - 1; ++x) {
      if (pixels.At(x, pixels.Height() / 2) != kBlack)
        return false;
    }
    return true;
  })) << "silence: a flat middle trace";
  const WindowPixels pixels(Area());
  EXPECT_EQ(CountAll(pixels, kRed), 0) << "no level";
  EXPECT_EQ(CountAll(pixels, kBlack), pixels.Width() - 1) << "only the trace";
  Press(IDC_CONTROLLER_STOP);
}

}  // namespace
}  // namespace vornel::test
