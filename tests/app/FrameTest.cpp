// The frame made through the library: its window class, what its set-up
// leaves, the tool bar sets and menus as files open and close, the layout,
// closing and Close All.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "FrameLayout.h"
#include "FrameSettings.h"
#include "FrameTesting.h"
#include "MainApp.h"
#include "ResourceIds.h"
#include "WaveBytes.h"
#include "WaveDevice.h"
#include "WindowPixels.h"

namespace apptest {
namespace {

// Buttons of the tool bar, left to right.
std::vector<int> ToolButtons(TMainFrame* frame)
{
  // Collects the control ID of each child of the tool bar, then sorts them by left edge so the
  // list follows screen order and not window order.
  std::vector<int> ids;
  for (HWND button = GetWindow(frame->ToolBar->HWindow, GW_CHILD); button;
       button = GetWindow(button, GW_HWNDNEXT))
    ids.push_back(GetDlgCtrlID(button));
  std::sort(ids.begin(), ids.end(), [&](int a, int b) {
    return RectIn(GetDlgItem(frame->ToolBar->HWindow, a), frame->ToolBar->HWindow).left <
           RectIn(GetDlgItem(frame->ToolBar->HWindow, b), frame->ToolBar->HWindow).left;
  });
  return ids;
}

// The tool bar expected with no file open and with at least one open.
const std::vector<int> kNoFileButtons = {IDC_TOOL_OPEN, IDC_TOOL_NEW};
const std::vector<int> kFileButtons = {IDC_TOOL_OPEN,      IDC_TOOL_SAVE,  IDC_TOOL_NEW,
                                       IDC_TOOL_PLAY,      IDC_TOOL_PAUSE, IDC_TOOL_STOP,
                                       IDC_TOOL_CONTROLLER};

// The number of top-level popups of the frame's menu: 2 in menu 101, 8 in 102.
int MenuBarItems(TMainFrame* frame)
{
  return GetMenuItemCount(GetMenu(frame->HWindow));
}

using FrameWindowTest = FrameTest;

TEST_F(FrameWindowTest, HasItsClassIconBackgroundAndCaption)
{
  ASSERT_NE(MakeFrame(), nullptr);
  char name[32] = "";
  ::GetClassName(frame->HWindow, name, sizeof name);
  // Checks the registered class and the window: the name, the caption, the light grey stock brush,
  // no class cursor, an icon and children clipped out of the frame's painting.
  EXPECT_STREQ(name, "VNMDIFrame");
  char caption[32] = "";
  GetWindowText(frame->HWindow, caption, sizeof caption);
  EXPECT_STREQ(caption, "Vornel");
  EXPECT_EQ(GetClassLongPtr(frame->HWindow, GCLP_HBRBACKGROUND),
            reinterpret_cast<ULONG_PTR>(GetStockObject(LTGRAY_BRUSH)));
  EXPECT_EQ(GetClassLongPtr(frame->HWindow, GCLP_HCURSOR), 0u);
  EXPECT_NE(GetClassLongPtr(frame->HWindow, GCLP_HICON), 0u);
  EXPECT_TRUE(GetWindowLong(frame->HWindow, GWL_STYLE) & WS_CLIPCHILDREN);
  // Nothing went into the app's error list while the frame was made.
  EXPECT_TRUE(app.Errors.empty());
}

TEST_F(FrameWindowTest, ShowsTheSplashUntilItsWindowIsSetUp)
{
  // Made without MakeFrame so the splash can be seen between construction and the creation of the
  // frame's window.
  frame = new TMainFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str());
  ASSERT_NE(frame->Splash, nullptr);
  HWND splash = frame->Splash->HWindow;
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(IsWindowVisible(splash));
  // No parent: the splash is a top-level window of its own.
  EXPECT_EQ(GetParent(splash), nullptr);
  EXPECT_NE(GetDlgItem(splash, IDC_SPLASH_PICTURE), nullptr);

  app.MainWindow = app.MakeWindow(frame);
  ASSERT_NE(app.MainWindow, nullptr);
  // Making the frame's window removes the splash: the pointer is cleared and its window destroyed.
  EXPECT_EQ(frame->Splash, nullptr);
  EXPECT_FALSE(IsWindow(splash));
}

TEST_F(FrameWindowTest, StartsWithTheNoFileSetAndBlankPanes)
{
  ASSERT_NE(MakeFrame(), nullptr);
  EXPECT_EQ(ToolButtons(frame), kNoFileButtons);
  EXPECT_EQ(MenuBarItems(frame), 2);
  ASSERT_EQ(frame->StatusBar->GetPaneCount(), 5);
  // Each of the five panes holds a single space.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pane(i), " ") << "pane " << i;
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(frame->Clipboard.Count(), 0u);
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
  // Dropped files are taken from the start.
  EXPECT_TRUE(GetWindowLong(frame->HWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_NE(frame->GetDevice(), nullptr);
}

TEST_F(FrameWindowTest, FirstFileInSwapsMenuAndToolBarAndLastOutSwapsBack)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* first = OpenWaveWindow("ONE.WAV");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MenuBarItems(frame), 8);
  EXPECT_EQ(ToolButtons(frame), kFileButtons);

  TestWaveWindow* second = OpenWaveWindow("TWO.WAV");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(frame->OpenWindowCount, 2);

  first->CloseWindow();
  EXPECT_EQ(MenuBarItems(frame), 8) << "one file is still open";
  EXPECT_EQ(ToolButtons(frame), kFileButtons);

  // Closing the last window brings back the no-file menu and buttons, blanks the panes and clears
  // the strip's document.
  second->CloseWindow();
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(MenuBarItems(frame), 2);
  EXPECT_EQ(ToolButtons(frame), kNoFileButtons);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pane(i), " ") << "pane " << i;
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
}

TEST_F(FrameWindowTest, ToolBarButtonSendsItsMenuCommand)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  HWND stop = GetDlgItem(frame->ToolBar->HWindow, IDC_TOOL_STOP);
  ASSERT_NE(stop, nullptr);
  // The menu's Stop does nothing while nothing plays; the click must reach
  // the frame without harm all the same.
  SendMessage(stop, BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindow(frame->HWindow));
}

// --- Layout -------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  int width;  // frame window size
  int height;
};

class FrameLayoutTest : public FrameTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(FrameLayoutTest, PlacesItsChildrenByTheClientSize)
{
  ASSERT_NE(MakeFrame(), nullptr);
  SetWindowPos(frame->HWindow, nullptr, 0, 0, GetParam().width, GetParam().height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(frame->HWindow, &client);
  const int w = client.right;
  const int h = client.bottom;
  // The strip's share of the height, a tenth of the screen height: 76 on a 768-pixel screen.
  const int s = GetSystemMetrics(SM_CYSCREEN) / 10;
  // The MDI client ends at h - 22 - s and the strip starts one row lower, leaving the separator
  // row; the strip ends at h - 22, two rows above the status bar's last 20 rows, and the tool bar
  // reaches two pixels past the left and top edges and one past the right.
  struct Expected {
    const char* window;
    HWND handle;
    RECT rect;  // left, top, right, bottom in the frame's client area
  } expected[] = {
      {"MDI client", frame->ClientWnd->HWindow, {0, 20, w, 20 + h - 42 - s}},
      {"overview strip", frame->Overview->HWindow, {0, h - 21 - s, w, h - 21 - s + s - 1}},
      {"tool bar", frame->ToolBar->HWindow, {-2, -2, -2 + w + 3, 20}},
      {"status bar", frame->StatusBar->HWindow, {0, h - 20, w, h}},
  };
  for (const Expected& e : expected) {
    const RECT actual = RectIn(e.handle, frame->HWindow);
    EXPECT_EQ(actual.left, e.rect.left) << e.window;
    EXPECT_EQ(actual.top, e.rect.top) << e.window;
    EXPECT_EQ(actual.right, e.rect.right) << e.window;
    EXPECT_EQ(actual.bottom, e.rect.bottom) << e.window;
  }
  // The frame keeps the client size it was laid out for in ClientRect.
  EXPECT_EQ(frame->ClientRect.right, w);
  EXPECT_EQ(frame->ClientRect.bottom, h);
}

// Names the two instances after their cases, so failures read as small or large.
INSTANTIATE_TEST_SUITE_P(TwoSizes, FrameLayoutTest,
                         testing::Values(LayoutCase{"small", 640, 480},
                                         LayoutCase{"large", 1000, 760}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameWindowTest, DrawsTheSeparatorAboveTheStripAndLeavesTheBandGrey)
{
  ASSERT_NE(MakeFrame(), nullptr);
  SetWindowPos(frame->HWindow, HWND_TOP, 0, 0, 700, 560, SWP_SHOWWINDOW);
  UpdateWindow(frame->HWindow);
  RECT client;
  GetClientRect(frame->HWindow, &client);
  const int s = GetSystemMetrics(SM_CYSCREEN) / 10;
  const vornel::test::WindowPixels pixels(frame->HWindow);
  // The row between the MDI client and the strip, as in the layout test.
  const int lineY = client.bottom - s - 22;
  for (int x : {0, 100, static_cast<int>(client.right) - 1})
    EXPECT_EQ(pixels.At(x, lineY), RGB(0, 0, 0)) << "separator at x " << x;
  // The two rows between the strip and the status bar show the frame.
  EXPECT_EQ(pixels.At(50, client.bottom - 22), RGB(192, 192, 192));
  EXPECT_EQ(pixels.At(50, client.bottom - 21), RGB(192, 192, 192));
}

TEST_F(FrameWindowTest, ReportsItsMinimumTrackingSize)
{
  ASSERT_NE(MakeFrame(), nullptr);
  MINMAXINFO info{};
  info.ptMinTrackSize = {100, 40};
  info.ptMaxTrackSize = {3000, 3000};
  SendMessage(frame->HWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The width becomes 500 whatever came in, while the height adds to the incoming 40 the menu
  // height, the strip's share and the fixed rows 20, 2 and 22.
  EXPECT_EQ(info.ptMinTrackSize.x, 500);
  EXPECT_EQ(info.ptMinTrackSize.y,
            40 + 20 + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYSCREEN) / 10 + 2 + 22);
}

TEST(FrameLayout, ComputesTheTableForOneSize)
{
  // Client 800 x 600 on a 768-pixel screen: the strip's share is 76.
  const FrameLayout layout = LayOutFrame(800, 600, 768, 20, 22);
  EXPECT_EQ(layout.Client.Y, 20);
  // 600 - 42 - 76 = 482 rows for the MDI client; the strip starts at 503 and the separator takes
  // row 502 between them.
  EXPECT_EQ(layout.Client.Height, 600 - 42 - 76);
  EXPECT_EQ(layout.Overview.Y, 600 - 21 - 76);
  EXPECT_EQ(layout.Overview.Height, 75);
  EXPECT_EQ(layout.StatusBar.Y, 580);
  EXPECT_EQ(layout.StatusBar.Height, 20);
  EXPECT_EQ(SeparatorY(600, 768, 22), 600 - 76 - 22);
  // 19 takes the place of SM_CYMENU in the sum ReportsItsMinimumTrackingSize checks: 20 + 19 + 76
  // + 2 + 22 = 139.
  EXPECT_EQ(ExtraMinTrackHeight(768, 19, 20, 22), 20 + 19 + 76 + 2 + 22);
}

// --- Closing ------------------------------------------------------------------

TEST_F(FrameWindowTest, RefusalWhileClosingKeepsEveryWindowAndTheCount)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* agreeing = OpenWaveWindow("ONE.WAV");
  TestWaveWindow* refusing = OpenWaveWindow("TWO.WAV");
  ASSERT_NE(refusing, nullptr);
  refusing->AllowClose = false;

  // One refusal makes the frame refuse: nothing closes, Closing stays false, and the file menu and
  // file dropping stay as they were.
  EXPECT_FALSE(frame->CanClose());
  EXPECT_EQ(frame->OpenWindowCount, 2);
  EXPECT_FALSE(frame->Closing);
  EXPECT_TRUE(IsWindow(agreeing->HWindow));
  EXPECT_TRUE(IsWindow(refusing->HWindow));
  EXPECT_EQ(MenuBarItems(frame), 8);
  EXPECT_TRUE(GetWindowLong(frame->HWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(FrameWindowTest, ClosingKeepsMenuAndToolBarWhileTheWindowsAgree)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow("ONE.WAV"), nullptr);
  ASSERT_NE(OpenWaveWindow("TWO.WAV"), nullptr);

  EXPECT_TRUE(frame->CanClose());
  // Once every window agrees, the frame is marked Closing and the windows are gone, yet the file
  // menu and buttons stay and dropped files are no longer taken.
  EXPECT_TRUE(frame->Closing);
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(MenuBarItems(frame), 8);
  EXPECT_EQ(ToolButtons(frame), kFileButtons);
  EXPECT_FALSE(GetWindowLong(frame->HWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(FrameWindowTest, CloseAllClosesNothingWhenOneWindowRefuses)
{
  ASSERT_NE(MakeFrame(), nullptr);
  TestWaveWindow* agreeing = OpenWaveWindow("ONE.WAV");
  TestWaveWindow* refusing = OpenWaveWindow("TWO.WAV");
  ASSERT_NE(refusing, nullptr);
  refusing->AllowClose = false;

  // Close All is all or nothing: the agreeing window stays open as well.
  Command(CM_WINDOW_CLOSE_ALL);
  EXPECT_EQ(frame->OpenWindowCount, 2);
  EXPECT_TRUE(IsWindow(agreeing->HWindow));
  EXPECT_TRUE(IsWindow(refusing->HWindow));
  EXPECT_EQ(MenuBarItems(frame), 8);
}

TEST_F(FrameWindowTest, CloseAllClosesEveryWindowWhenAllAgree)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow("ONE.WAV"), nullptr);
  ASSERT_NE(OpenWaveWindow("TWO.WAV"), nullptr);

  Command(CM_WINDOW_CLOSE_ALL);
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_TRUE(frame->MDIChildren().empty());
  // Close All leaves the frame open, so unlike CanClose it goes back to the no-file menu and
  // buttons.
  EXPECT_EQ(MenuBarItems(frame), 2);
  EXPECT_EQ(ToolButtons(frame), kNoFileButtons);
}

TEST_F(FrameWindowTest, ExitClosesTheFrameFromEitherMenu)
{
  // Both exit commands go straight to the frame, so the file menu's Exit is tried with no file
  // open.
  for (int exitCommand : {CM_EXIT_NOFILE, CM_FILE_EXIT}) {
    ASSERT_NE(MakeFrame(), nullptr);
    HWND window = frame->HWindow;
    Command(exitCommand);
    EXPECT_FALSE(IsWindow(window)) << "command " << exitCommand;
    // Lets the next pass make a fresh frame.
    DeleteFrame();
  }
}

TEST_F(FrameWindowTest, WindowCommandsArrangeTheWaveWindows)
{
  ASSERT_NE(MakeFrame(), nullptr);
  // A shown 800 x 600 frame gives the MDI client room to tile both windows.
  SetWindowPos(frame->HWindow, nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
  TestWaveWindow* first = OpenWaveWindow("ONE.WAV");
  TestWaveWindow* second = OpenWaveWindow("TWO.WAV");
  ASSERT_NE(second, nullptr);
  HWND client = frame->ClientWnd->HWindow;

  Command(CM_WINDOW_TILE);
  const RECT a = RectIn(first->HWindow, client);
  const RECT b = RectIn(second->HWindow, client);
  // Two rectangles do not overlap when one lies wholly left of, right of, above or below the
  // other.
  EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
      << "tiled windows do not overlap";

  Command(CM_WINDOW_CASCADE);
  const RECT c = RectIn(first->HWindow, client);
  const RECT d = RectIn(second->HWindow, client);
  EXPECT_NE(c.left, d.left) << "cascaded windows are offset";
  EXPECT_NE(c.top, d.top);
}

// Commands whose features come with other parts of the editor do nothing
// yet; none of them may harm the frame, with or without a file open.
TEST_F(FrameWindowTest, CommandsOfFeaturesNotYetThereDoNothing)
{
  const int commands[] = {
      CM_FILE_SAVE,
      CM_FILE_SAVE_AS,
  };
  ASSERT_NE(MakeFrame(), nullptr);
  // Sent once with no file open and again with one window open.
  for (int command : commands) Command(command);
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  for (int command : commands) Command(command);
  EXPECT_TRUE(IsWindow(frame->HWindow));
  EXPECT_TRUE(IsWindow(window->HWindow));
  EXPECT_EQ(frame->OpenWindowCount, 1);
}

// --- Busy cursor and pause check ----------------------------------------------

TEST_F(FrameWindowTest, BusyShowsTheWaitCursorAndThenTheArrow)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow(), nullptr);
  frame->SetBusy(true);
  // The class has no cursor, so the cursor seen here is the one SetBusy sets.
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
  frame->SetBusy(false);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(FrameWindowTest, PauseItemIsCheckedWhilePlaybackIsPaused)
{
  ASSERT_NE(MakeScriptedFrame(), nullptr);
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  TWaveDevice* device = frame->GetDevice();
  // Play and TogglePause must report 1 here; CM_WAVE_PAUSE is looked up in the file menu that the
  // open window brings.
  ASSERT_EQ(device->Play(window->Document.GetBuffer()), 1);
  HMENU menu = GetMenu(frame->HWindow);

  ASSERT_EQ(device->TogglePause(), 1);
  // The mark is read after each of two toggles: set after the first, cleared after the second.
  frame->UpdatePauseCheck();
  EXPECT_TRUE(GetMenuState(menu, CM_WAVE_PAUSE, MF_BYCOMMAND) & MF_CHECKED);

  ASSERT_EQ(device->TogglePause(), 1);
  frame->UpdatePauseCheck();
  EXPECT_FALSE(GetMenuState(menu, CM_WAVE_PAUSE, MF_BYCOMMAND) & MF_CHECKED);
}

// --- The wave device --------------------------------------------------------------

// A wave window that notes in the driver's log when its object, and with it
// its document, goes.
class LoggingWaveWindow : public TestWaveWindow {
 public:
  LoggingWaveWindow(TMainFrame* frame, std::vector<std::string>& log)
      : TestWaveWindow(frame), log_(log)
  {
  }
  // Writing to the driver's own log puts the window's end in order with the driver's calls.
  ~LoggingWaveWindow() override { log_.push_back("document freed"); }

 private:
  // The driver's log, which must outlive the window.
  std::vector<std::string>& log_;
};

TEST_F(FrameWindowTest, DeletedFrameStopsItsDeviceBeforeTheDocumentsGo)
{
  ASSERT_NE(MakeScriptedFrame(), nullptr);
  auto* window =
      static_cast<TestWaveWindow*>(app.MakeWindow(new LoggingWaveWindow(frame, driver.calls)));
  ASSERT_NE(window, nullptr);
  const std::string path = folder.File("TONE.WAV");
  vornel::test::WriteBytes(path, vornel::test::MonoWave(vornel::test::Ramp(100)));
  ASSERT_EQ(window->Document.Load(path.c_str()), 1);
  ASSERT_EQ(frame->GetDevice()->Play(window->Document.GetBuffer()), 1);
  // Clears the calls made while opening and starting to play, so only those made by the deletion
  // are compared.
  driver.calls.clear();

  DeleteFrame();
  // The device is reset, its header unprepared and the output closed before the wave window and
  // its document go, and no call uses a handle already closed.
  EXPECT_EQ(driver.calls, (std::vector<std::string>{"OutReset", "OutUnprepareHeader", "OutClose",
                                                    "document freed"}));
  EXPECT_EQ(driver.staleHandleCalls, 0);
}

TEST_F(FrameWindowTest, ClosedWindowIsLetGoByTheDeviceAndTheStrip)
{
  ASSERT_NE(MakeScriptedFrame(), nullptr);
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  // Attaches the active window's document to the strip before the window is destroyed.
  frame->ActiveWindowChanged();
  ASSERT_EQ(frame->Overview->GetDocument(), &window->Document);
  ASSERT_EQ(frame->GetDevice()->Play(window->Document.GetBuffer()), 1);

  // DestroyWindow sends no WM_CLOSE, so no close check runs; the frame must still stop playback,
  // close every device handle and clear the strip.
  DestroyWindow(window->HWindow);
  EXPECT_EQ(frame->GetDevice()->GetState() & WD_PLAYING, 0);
  EXPECT_EQ(driver.OpenHandles(), 0u);
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
}

// The frame, counting its paints.
class PaintCountingFrame : public TMainFrame {
 public:
  using TMainFrame::TMainFrame;
  void Paint(HDC dc, PAINTSTRUCT& paintInfo) override
  {
    ++Paints;
    TMainFrame::Paint(dc, paintInfo);
  }
  // Paint calls so far, read before and after StopRecording.
  int Paints = 0;
};

// A finished recording shows its samples: the active wave window and the
// frame are repainted at once.
TEST_F(FrameWindowTest, FinishedRecordingRepaintsTheActiveWindowAndTheFrame)
{
  auto* counting =
      new PaintCountingFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str(), driver);
  ASSERT_NE(MakeFrame(counting), nullptr);
  MoveWindow(frame->HWindow, 0, 0, 800, 600, TRUE);
  frame->Show(SW_SHOWNORMAL);
  TestWaveWindow* window = OpenWaveWindow();
  ASSERT_NE(window, nullptr);
  window->Show(SW_SHOWNORMAL);
  // Makes the window the MDI client's active child, the one StopRecording must repaint.
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window->HWindow),
              0);
  ASSERT_EQ(frame->GetDevice()->Record(window->Document.GetBuffer()), 1);
  // Flushes pending paints so the counts taken next are the baseline.
  UpdateWindow(frame->HWindow);
  UpdateWindow(window->HWindow);
  const int framePaints = counting->Paints;
  const int windowPaints = window->Paints;

  // No messages are pumped between this call and the checks, so both repaints must happen inside
  // StopRecording.
  ASSERT_EQ(frame->GetDevice()->StopRecording(), 1);
  EXPECT_GT(window->Paints, windowPaints) << "the active wave window shows the new samples";
  EXPECT_GT(counting->Paints, framePaints) << "and the frame";
}

// --- The end of the session -------------------------------------------------------

TEST_F(FrameWindowTest, EndOfSessionWaitsUntilEveryWindowAgrees)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow("ONE.WAV"), nullptr);
  TestWaveWindow* refusing = OpenWaveWindow("TWO.WAV");
  ASSERT_NE(refusing, nullptr);
  refusing->AllowClose = false;

  // FALSE refuses the end of the session; with one refusal nothing closes and the settings file is
  // not written.
  EXPECT_EQ(SendMessage(frame->HWindow, WM_QUERYENDSESSION, 0, 0), FALSE);
  EXPECT_EQ(frame->OpenWindowCount, 2);
  EXPECT_FALSE(frame->Closing);
  EXPECT_FALSE(std::filesystem::exists(settingsFile)) << "nothing written yet";
}

TEST_F(FrameWindowTest, EndOfSessionWritesTheSettingsAndKeepsTheWindowsUntilItEnds)
{
  ASSERT_NE(MakeFrame(), nullptr);
  ASSERT_NE(OpenWaveWindow("ONE.WAV"), nullptr);
  ASSERT_NE(OpenWaveWindow("TWO.WAV"), nullptr);

  EXPECT_EQ(SendMessage(frame->HWindow, WM_QUERYENDSESSION, 0, 0), TRUE);
  // Agreeing writes the settings at once, before the session has ended.
  EXPECT_TRUE(std::filesystem::exists(settingsFile));
  // Another program may still stop the ending: the editor goes on as before.
  EXPECT_EQ(frame->OpenWindowCount, 2);
  EXPECT_FALSE(frame->Closing);
  EXPECT_EQ(frame->MDIChildren().size(), 2u);
  EXPECT_EQ(MenuBarItems(frame), 8);
}

// --- The application -------------------------------------------------------------

TEST(MainAppTest, MakesTheFrameWithItsDeviceAndLoadsTheAccelerators)
{
  SettingsFileGuard settings;
  TMainApp app(GetModuleHandle(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
  // InitInstance makes and shows the main window; a Status of 0 is required before the frame is
  // looked at.
  app.InitInstance();
  ASSERT_EQ(app.Status, 0);
  auto* frame = dynamic_cast<TMainFrame*>(app.MainWindow);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsWindowVisible(frame->HWindow));
  EXPECT_NE(app.HAccTable, nullptr);
  EXPECT_NE(frame->GetDevice(), nullptr);
}

}  // namespace
}  // namespace apptest
