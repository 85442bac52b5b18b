// The settings file read at construction and written when the frame may
// close, the dialogs' records with their first values, and the centred
// dialogs.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "DialogUser.h"
#include "FrameSettings.h"
#include "FrameTesting.h"
#include "ResourceIds.h"

namespace apptest {
namespace {

// Reads `key` from the "Vornel" section, giving "(missing)" when the key is absent so that a test
// can tell an absent key from one written blank; values longer than 199 characters come back cut
// short.
std::string ReadKey(const std::string& file, const char* key)
{
  char text[200] = "";
  GetPrivateProfileString("Vornel", key, "(missing)", text, sizeof text, file.c_str());
  return text;
}

// The window's outer rectangle in screen coordinates, borders included; the call's result is not
// checked.
RECT WindowRect(HWND window)
{
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

using SettingsTest = FrameTest;

// Zeroed first, so a failed call leaves an empty rectangle rather than stray values.
RECT WorkArea()
{
  RECT work{};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Without a saved placement (no file, or a width or height of 0) the frame
// opens on three quarters of the work area, centred in it, a size a user
// can work in; a saved placement is used as it is.
TEST_F(SettingsTest, WithoutASavedPlacementTheFrameOpensCentredOnThreeQuartersOfTheWorkArea)
{
  // The expected opening rectangle: three quarters of each side, with the space left split evenly;
  // for a 1024 x 768 work area that is 768 x 576 at (128, 96). Integer division drops fractions.
  const RECT work = WorkArea();
  const int width = (work.right - work.left) * 3 / 4;
  const int height = (work.bottom - work.top) * 3 / 4;
  const int left = work.left + (work.right - work.left - width) / 2;
  const int top = work.top + (work.bottom - work.top - height) / 2;
  const RECT usable{left, top, left + width, top + height};
  // Below 500 pixels wide, the centred rectangle would be too small to check meaningfully.
  ASSERT_GE(width, 500) << "a work area too small for the test";
  const struct {
    const char* name;
    const char* keys[4];  // MainX, MainY, MainW, MainH; null: missing
    RECT frame;
  } rows[] = {
      {"no settings file", {nullptr, nullptr, nullptr, nullptr}, usable},
      {"width 0", {"30", "40", "0", "520"}, usable},
      {"height 0", {"30", "40", "700", "0"}, usable},
      {"height missing", {"30", "40", "700", nullptr}, usable},
      {"saved placement", {"30", "40", "700", "520"}, RECT{30, 40, 730, 560}},
  };
  // In the same order as each row's `keys`, so `keys[i]` is written under `names[i]`.
  const char* const names[4] = {"MainX", "MainY", "MainW", "MainH"};
  for (const auto& row : rows) {
    // Each row starts with no file, so keys left by an earlier row or by the previous frame's
    // close cannot leak into it.
    DeleteFile(settingsFile.c_str());
    for (int i = 0; i < 4; ++i) {
      // A null entry is left unwritten, which keeps "missing" distinct from "0".
      if (row.keys[i])
        WritePrivateProfileString("Vornel", names[i], row.keys[i], settingsFile.c_str());
    }
    ASSERT_NE(MakeFrame(), nullptr) << row.name;
    const RECT rect = WindowRect(frame->HWindow);
    EXPECT_EQ(rect.left, row.frame.left) << row.name;
    EXPECT_EQ(rect.top, row.frame.top) << row.name;
    EXPECT_EQ(rect.right, row.frame.right) << row.name;
    EXPECT_EQ(rect.bottom, row.frame.bottom) << row.name;
    // No row writes LastDir, so each frame must fall back to the default "\".
    EXPECT_STREQ(frame->LastDir, "\\") << row.name;
    DeleteFrame();
  }
}

TEST_F(SettingsTest, PlacementAndDirectoryComeBackAtTheNextStart)
{
  ASSERT_NE(MakeFrame(), nullptr);
  // Width and height, not corners: the stored right edge becomes 30 + 700 = 730.
  SetWindowPos(frame->HWindow, nullptr, 30, 40, 700, 520, SWP_NOZORDER | SWP_NOACTIVATE);
  lstrcpy(frame->LastDir, "C:\\SOUNDS\\");
  // CanClose writes the file; the trailing backslash of "C:\SOUNDS\" is dropped in the stored
  // value.
  ASSERT_TRUE(frame->CanClose());
  EXPECT_EQ(ReadKey(settingsFile, "MainX"), "30");
  EXPECT_EQ(ReadKey(settingsFile, "MainY"), "40");
  EXPECT_EQ(ReadKey(settingsFile, "MainW"), "700");
  EXPECT_EQ(ReadKey(settingsFile, "MainH"), "520");
  EXPECT_EQ(ReadKey(settingsFile, "LastDir"), "C:\\SOUNDS");
  DeleteFrame();

  // A fresh frame reads only the file, so what it shows proves the round trip.
  ASSERT_NE(MakeFrame(), nullptr);
  const RECT rect = WindowRect(frame->HWindow);
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right - rect.left, 700);
  EXPECT_EQ(rect.bottom - rect.top, 520);
  EXPECT_STREQ(frame->LastDir, "C:\\SOUNDS");
}

TEST_F(SettingsTest, MaximisedRectangleIsStoredAndComesBack)
{
  ASSERT_NE(MakeFrame(), nullptr);
  // The maximised window's rectangle is saved as it is, and only that rectangle is compared at the
  // next start.
  ShowWindow(frame->HWindow, SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(frame->HWindow));
  const RECT maximised = WindowRect(frame->HWindow);
  ASSERT_TRUE(frame->CanClose());
  DeleteFrame();

  ASSERT_NE(MakeFrame(), nullptr);
  const RECT rect = WindowRect(frame->HWindow);
  EXPECT_EQ(rect.left, maximised.left);
  EXPECT_EQ(rect.top, maximised.top);
  EXPECT_EQ(rect.right, maximised.right);
  EXPECT_EQ(rect.bottom, maximised.bottom);
}

// A directory that came back from the file has no backslash left to drop;
// closing again must keep it whole.
TEST_F(SettingsTest, DirectoryReadBackSurvivesAnotherClose)
{
  WritePrivateProfileString("Vornel", "LastDir", "C:\\SOUNDS", settingsFile.c_str());
  // Round 0 reads the hand-written value and then writes it back; round 1 reads what round 0
  // wrote, so a second drop of a trailing character would show here.
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(MakeFrame(), nullptr);
    EXPECT_STREQ(frame->LastDir, "C:\\SOUNDS") << "round " << round;
    ASSERT_TRUE(frame->CanClose());
    DeleteFrame();
  }
}

TEST_F(SettingsTest, UnwritableFileIsReportedOnceAndTheFrameStillCloses)
{
  // The subfolder is never created, so writing the settings file fails.
  settingsFile = folder.File("missing-folder\\VORNEL.INI");
  ASSERT_NE(MakeFrame(), nullptr);
  std::vector<std::string> texts;
  int boxes = 0;
  // Answers every box captioned "Vornel", counting them so that a repeated report is caught.
  vornel::test::DialogUser user("Vornel", [&](HWND box) {
    ++boxes;
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  // A failed write must not keep the frame from closing.
  EXPECT_TRUE(frame->CanClose());
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(texts, std::vector<std::string>{"Unable to access or create VORNEL.INI"});
}

// Only MainW is present; the other numbers default to 0, and LastDir to "\".
TEST(FrameSettingsFile, MissingKeysGiveTheDefaults)
{
  vornel::test::TempDir folder;
  const std::string file = folder.File("VORNEL.INI");
  WritePrivateProfileString("Vornel", "MainW", "640", file.c_str());
  const FrameSettings settings = ReadFrameSettings(file.c_str());
  EXPECT_EQ(settings.X, 0);
  EXPECT_EQ(settings.Y, 0);
  EXPECT_EQ(settings.W, 640);
  EXPECT_EQ(settings.H, 0);
  EXPECT_STREQ(settings.LastDir, "\\");
}

// "odd sizes": 1023 * 3 / 4 = 767 and (1023 - 767) / 2 = 128, giving right 895; 767 * 3 / 4 = 575
// and (767 - 575) / 2 = 96, giving bottom 671. Off the origin, 800 x 600 gives 600 x 450, offset
// by 100 and 75 from (100, 50). A saved placement is kept even with negative corners.
TEST(FrameSettingsFile, OpeningPlacementIsTheSavedOneOrThreeQuartersOfTheWorkAreaCentred)
{
  const struct {
    const char* name;
    FrameSettings settings;
    RECT workArea;
    RECT placement;
  } rows[] = {
      {"none", FrameSettings{}, {0, 0, 1024, 768}, {128, 96, 896, 672}},
      {"none, work area off the origin",
       FrameSettings{},
       {100, 50, 900, 650},
       {200, 125, 800, 575}},
      {"odd sizes", FrameSettings{}, {0, 0, 1023, 767}, {128, 96, 895, 671}},
      {"width 0", FrameSettings{30, 40, 0, 520}, {0, 0, 1024, 768}, {128, 96, 896, 672}},
      {"height 0", FrameSettings{30, 40, 700, 0}, {0, 0, 1024, 768}, {128, 96, 896, 672}},
      {"saved", FrameSettings{30, 40, 700, 520}, {0, 0, 1024, 768}, {30, 40, 730, 560}},
      {"saved maximised", FrameSettings{-4, -4, 1032, 776}, {0, 0, 1024, 768}, {-4, -4, 1028, 772}},
  };
  for (const auto& row : rows) {
    const RECT place = OpeningPlacement(row.settings, row.workArea);
    EXPECT_EQ(place.left, row.placement.left) << row.name;
    EXPECT_EQ(place.top, row.placement.top) << row.name;
    EXPECT_EQ(place.right, row.placement.right) << row.name;
    EXPECT_EQ(place.bottom, row.placement.bottom) << row.name;
  }
}

// W and H are taken as right minus left and bottom minus top (1028 + 4 = 1032). A blank LastDir
// reads back as "", unlike a missing one, which gives "\".
TEST(FrameSettingsFile, NegativePlacementRoundTrips)
{
  vornel::test::TempDir folder;
  const std::string file = folder.File("VORNEL.INI");
  ASSERT_TRUE(WriteFrameSettings(file.c_str(), RECT{-4, -4, 1028, 772}, ""));
  const FrameSettings settings = ReadFrameSettings(file.c_str());
  EXPECT_EQ(settings.X, -4);
  EXPECT_EQ(settings.Y, -4);
  EXPECT_EQ(settings.W, 1032);
  EXPECT_EQ(settings.H, 776);
  EXPECT_STREQ(settings.LastDir, "");
}

// --- Dialog records -------------------------------------------------------------

struct RateCase {
  // The fastest rate the wave devices can play; 0 in the first case.
  uint32_t maxPlaybackRate;
  const char* selected;
};

// Each case picks the fastest listed rate not above the maximum (11025 picks "11025", not "11000";
// 8000 picks itself exactly); with 0, nothing fits and the first entry, "5500", is chosen. The
// list itself never changes.
TEST(RateList, SelectsTheFastestRateTheDevicesPlay)
{
  const RateCase cases[] = {
      {0, "5500"}, {11025, "11025"}, {22050, "22050"}, {44100, "44100"}, {8000, "8000"},
  };
  for (const RateCase& c : cases) {
    TComboBoxData list;
    FillRateList(list, c.maxPlaybackRate);
    EXPECT_EQ(list.Selection, c.selected) << "max " << c.maxPlaybackRate;
    EXPECT_EQ(list.Strings, (std::vector<std::string>{"5500", "7333", "8000", "11000", "11025",
                                                      "16000", "18900", "22050", "22254", "32000",
                                                      "37800", "44056", "44100", "48000"}));
  }
}

TEST(DialogRecordsStart, WithTheValuesOfAFirstUse)
{
  DialogRecords records;
  EXPECT_EQ(records.NewFormat.Bits8, 1);
  EXPECT_EQ(records.NewFormat.Bits16, 0);
  EXPECT_EQ(records.NewFormat.Mono, 1);
  EXPECT_EQ(records.NewFormat.Stereo, 0);
  // The new-file record points into the same object's rate list, so copying DialogRecords would
  // leave it pointing at the source's list.
  EXPECT_EQ(records.NewFormat.Rates, &records.RateList);
  EXPECT_STREQ(records.SampleRate.Rate, "");
  EXPECT_STREQ(records.SetVolume.Factor, "1.00");
  EXPECT_STREQ(records.NoiseGate.Percent, "5.0");
  const MarkedBlockRecord zero{};
  // Every field of the marked-block record must start at zero.
  EXPECT_EQ(std::memcmp(&records.MarkedBlock, &zero, sizeof zero), 0);
  EXPECT_STREQ(records.Quantize.Bits, "8");
  EXPECT_STREQ(records.Echo.Amount, "50%");
  EXPECT_STREQ(records.Echo.Delay, "100");
  EXPECT_EQ(records.Echo.Feedback, 0);
  EXPECT_STREQ(records.VolumeRamp.Start, "25%");
  EXPECT_STREQ(records.VolumeRamp.End, "75%");
  EXPECT_EQ(records.VolumeRamp.StartBar.Position, 75);
  EXPECT_EQ(records.VolumeRamp.EndBar.Position, 25);
  EXPECT_EQ(records.VolumeRamp.EndBar.HighValue, 100);
  EXPECT_STREQ(records.PasteMix.Percent, "50%");
  EXPECT_EQ(records.PasteMix.Amount.Position, 50);
  EXPECT_STREQ(records.AddSamples.Count, "0");
}

// The selection depends on the machine's devices, so only the count and a non-empty selection are
// checked.
TEST_F(SettingsTest, FrameFillsTheRateListWhenItsDeviceExists)
{
  ASSERT_NE(MakeFrame(), nullptr);
  const TComboBoxData& rates = *frame->DialogSettings.NewFormat.Rates;
  EXPECT_EQ(rates.Strings.size(), 14u);
  EXPECT_FALSE(rates.Selection.empty());
}

// --- Centred dialogs ---------------------------------------------------------------

TEST_F(SettingsTest, DialogPlacesItselfInTheMiddleOfTheScreen)
{
  // With no parent, the dialog is centred on the whole screen from SM_CXSCREEN and SM_CYSCREEN,
  // not on the work area; half of its own size is taken off, rounded down.
  auto* dialog = new TCenteredDialog(nullptr, IDD_SPLASH);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  const RECT rect = WindowRect(dialog->HWindow);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2);
  EXPECT_EQ(rect.top, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2);
  dialog->ShutDownWindow();
}

}  // namespace
}  // namespace apptest
