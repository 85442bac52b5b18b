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

std::string ReadKey(const std::string& file, const char* key)
{
  char text[200] = "";
  GetPrivateProfileString("Vornel", key, "(missing)", text, sizeof text, file.c_str());
  return text;
}

RECT WindowRect(HWND window)
{
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

using SettingsTest = FrameTest;

TEST_F(SettingsTest, FirstStartWithoutAFileOpensAtTheOriginWithTheSmallestSize)
{
  ASSERT_NE(MakeFrame(), nullptr);
  EXPECT_EQ(frame->Attr.X, 0);
  EXPECT_EQ(frame->Attr.Y, 0);
  EXPECT_EQ(frame->Attr.W, 0);
  EXPECT_EQ(frame->Attr.H, 0);
  EXPECT_STREQ(frame->LastDir, "\\");
  const RECT rect = WindowRect(frame->HWindow);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right - rect.left, 500) << "the minimum tracking width";
}

TEST_F(SettingsTest, PlacementAndDirectoryComeBackAtTheNextStart)
{
  ASSERT_NE(MakeFrame(), nullptr);
  SetWindowPos(frame->HWindow, nullptr, 30, 40, 700, 520, SWP_NOZORDER | SWP_NOACTIVATE);
  lstrcpy(frame->LastDir, "C:\\SOUNDS\\");
  ASSERT_TRUE(frame->CanClose());
  EXPECT_EQ(ReadKey(settingsFile, "MainX"), "30");
  EXPECT_EQ(ReadKey(settingsFile, "MainY"), "40");
  EXPECT_EQ(ReadKey(settingsFile, "MainW"), "700");
  EXPECT_EQ(ReadKey(settingsFile, "MainH"), "520");
  EXPECT_EQ(ReadKey(settingsFile, "LastDir"), "C:\\SOUNDS");
  DeleteFrame();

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
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(MakeFrame(), nullptr);
    EXPECT_STREQ(frame->LastDir, "C:\\SOUNDS") << "round " << round;
    ASSERT_TRUE(frame->CanClose());
    DeleteFrame();
  }
}

TEST_F(SettingsTest, UnwritableFileIsReportedOnceAndTheFrameStillCloses)
{
  settingsFile = folder.File("missing-folder\\VORNEL.INI");
  ASSERT_NE(MakeFrame(), nullptr);
  std::vector<std::string> texts;
  int boxes = 0;
  vornel::test::DialogUser user("Vornel", [&](HWND box) {
    ++boxes;
    texts = vornel::test::DialogTexts(box);
    vornel::test::PressDialogButton(box, IDOK);
  });
  EXPECT_TRUE(frame->CanClose());
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(texts, std::vector<std::string>{"Unable to access or create VORNEL.INI"});
}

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
  uint32_t maxPlaybackRate;
  const char* selected;
};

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
  EXPECT_EQ(records.NewFormat.Rates, &records.RateList);
  EXPECT_STREQ(records.SampleRate.Rate, "");
  EXPECT_STREQ(records.SetVolume.Factor, "1.00");
  EXPECT_STREQ(records.NoiseGate.Percent, "5.0");
  const MarkedBlockRecord zero{};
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
