// Wave windows: opening files into them, what the frame shows of the active
// one, marking, resizing, closing and failed loads.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "DialogUser.h"
#include "FilesTesting.h"
#include "ResourceIds.h"
#include "VocBytes.h"

namespace filestest {
namespace {

using vornel::test::Bytes;
using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

// Each test starts from the recording frame that MakeShownFrame makes, shown at 800 by 600 with
// its panes laid out, and with no file open.
class WaveWindowTest : public FilesTest {
 protected:
  void SetUp() override { ASSERT_NE(MakeShownFrame(), nullptr); }
};

TEST_F(WaveWindowTest, OpenedFileShowsInItsWindowAndTheFrame)
{
  // WriteWave puts 1002 ramp bytes in the data chunk, because the document counts two samples
  // fewer than the chunk holds; that gives the "1000 Samples" pane below.
  TWaveWindow* window = OpenFile(WriteWave("TONE.WAV", 1000, 22050));
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(Caption(window->HWindow), "TONE.WAV");
  EXPECT_EQ(StatusPanes(), "File: TONE.WAV|8 Bit|1000 Samples|Mono|22050 Hz");
  EXPECT_EQ(frame->OpenWindowCount, 1);
  EXPECT_TRUE(FilesMenuShown());
  EXPECT_EQ(frame->Overview->GetDocument(), window->GetDocument());
  EXPECT_EQ(frame->ActiveWaveWindow(), window);
  EXPECT_FALSE(window->IsModified());
  // Masking the class style with all three bits and comparing against all three passes only when
  // each of CS_HREDRAW, CS_VREDRAW and CS_SAVEBITS is set.
  EXPECT_EQ(GetClassLongPtr(window->HWindow, GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS),
            static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS));
}

TEST_F(WaveWindowTest, WindowsOpenAt100By50AndTheNewestIsOnTop)
{
  const std::string path = WriteWave("TONE.WAV", 1000);
  TWaveWindow* first = OpenFile(path);
  TWaveWindow* second = OpenFile(path);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  HWND client = frame->ClientWnd->HWindow;
  for (TWaveWindow* window : {first, second}) {
    // RectIn gives the window's place in the MDI client's coordinates, so both windows sit at
    // 100,50 and neither is moved aside for the other.
    const RECT rect = apptest::RectIn(window->HWindow, client);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 50);
  }
  // GW_CHILD on the client returns its topmost child, so this checks the z order, not just which
  // window is active.
  EXPECT_EQ(GetWindow(client, GW_CHILD), second->HWindow);
  EXPECT_EQ(frame->ActiveWaveWindow(), second);
  EXPECT_EQ(frame->OpenWindowCount, 2);
}

// The same file opened twice is two documents: marking or changing one
// leaves the other as it was.
TEST_F(WaveWindowTest, SameFileTwiceGivesIndependentWindows)
{
  const std::string path = WriteWave("TONE.WAV", 1000);
  TWaveWindow* first = OpenFile(path);
  TWaveWindow* second = OpenFile(path);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Distinct document pointers are checked first, so the checks below cannot pass merely because
  // one document is shared.
  ASSERT_NE(first->GetDocument(), second->GetDocument());

  // Dragging from x 20 to x 120 on the second view marks a block in that document only.
  Drag(second, 20, 120);
  ASSERT_TRUE(second->GetDocument()->GetMarkedBlock()->Marked);
  EXPECT_FALSE(first->GetDocument()->GetMarkedBlock()->Marked);
  // SetLength reports success as 1; DocumentChanged then makes the change visible to IsModified,
  // as an editing command does.
  ASSERT_EQ(second->GetSamples()->SetLength(10), 1);
  second->DocumentChanged();
  EXPECT_EQ(first->GetDocument()->GetBuffer()->SampleCount, 1000u);
  EXPECT_FALSE(first->IsModified());
  EXPECT_TRUE(second->IsModified());
}

TEST_F(WaveWindowTest, MarkingABlockZoomsTheWindowAndShowsItInTheStrip)
{
  TWaveWindow* window = OpenFile(WriteWave("TONE.WAV", 1000));
  ASSERT_NE(window, nullptr);
  Drag(window, 20, 120);

  const MarkedBlock& block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Marked, 1);
  EXPECT_LT(block.Left, block.Right);
  EXPECT_EQ(Caption(window->HWindow), "TONE.WAV - Zoomed");
  EXPECT_TRUE(window->GetView()->IsZoomed());
  EXPECT_EQ(frame->Overview->GetDocument(), window->GetDocument());
  // Once a block is marked, the Edit menu's Cut must not be grayed, so the MF_GRAYED bit is
  // expected to be clear.
  const UINT cut = GetMenuState(GetMenu(frame->HWindow), CM_EDIT_CUT, MF_BYCOMMAND);
  EXPECT_EQ(cut & MF_GRAYED, 0u);
}

TEST_F(WaveWindowTest, ActivatingAWindowShowsItsFile)
{
  TWaveWindow* first = OpenFile(WriteWave("LONG.WAV", 5000, 8000));
  TWaveWindow* second = OpenFile(WriteWave("SHORT.WAV", 300, 11025));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(StatusPanes(), "File: SHORT.WAV|8 Bit|300 Samples|Mono|11025 Hz");

  // WM_MDIACTIVATE goes to the MDI client with the child's handle, as a click on that window does,
  // and the frame then refills its panes and strip from that window's document.
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->HWindow),
              0);
  EXPECT_EQ(StatusPanes(), "File: LONG.WAV|8 Bit|5000 Samples|Mono|8000 Hz");
  EXPECT_EQ(frame->Overview->GetDocument(), first->GetDocument());
}

TEST_F(WaveWindowTest, ViewCoversTheClientAreaAfterEveryResize)
{
  TWaveWindow* window = OpenFile(WriteWave("TONE.WAV", 1000));
  ASSERT_NE(window, nullptr);
  // Sizes grow, shrink and grow again; each MoveWindow is followed by a paint, and the size is
  // streamed into every failure so it is clear which resize broke the view.
  for (const SIZE size : {SIZE{400, 250}, SIZE{180, 120}, SIZE{520, 300}}) {
    MoveWindow(window->HWindow, 100, 50, size.cx, size.cy, TRUE);
    UpdateWindow(window->HWindow);
    RECT client;
    GetClientRect(window->HWindow, &client);
    const RECT view = apptest::RectIn(window->GetView()->HWindow, window->HWindow);
    EXPECT_EQ(view.left, 0) << size.cx << "x" << size.cy;
    EXPECT_EQ(view.top, 0) << size.cx << "x" << size.cy;
    EXPECT_EQ(view.right, client.right) << size.cx << "x" << size.cy;
    EXPECT_EQ(view.bottom, client.bottom) << size.cx << "x" << size.cy;
  }
}

TEST_F(WaveWindowTest, ClosingTheLastWindowEmptiesTheFrameWithoutAQuestion)
{
  TWaveWindow* first = OpenFile(WriteWave("ONE.WAV", 1000));
  TWaveWindow* second = OpenFile(WriteWave("TWO.WAV", 500));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  // The second window is unmodified, so WM_CLOSE closes it with no save question and the remaining
  // window becomes the one the panes show.
  SendMessage(second->HWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(frame->OpenWindowCount, 1);
  EXPECT_TRUE(FilesMenuShown());
  EXPECT_EQ(StatusPanes(), "File: ONE.WAV|8 Bit|1000 Samples|Mono|11025 Hz");

  SendMessage(first->HWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_FALSE(FilesMenuShown());
  // StatusPanes joins the five panes with "|", so five panes that each hold a single space read "
  // | | | | ".
  EXPECT_EQ(StatusPanes(), " | | | | ");
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
  EXPECT_EQ(frame->ToolBar->GetButtonCount(), 2);
}

// Every reader's refusal: the message in the kit's box, then no window.
TEST_F(WaveWindowTest, FailedLoadShowsTheMessageAndLeavesNoWindow)
{
  const Bytes stereo = vornel::test::Riff(
      vornel::test::Cat({vornel::test::Chunk("fmt ", vornel::test::Fmt(1, 2, 11025, 44100, 4, 16)),
                         vornel::test::Chunk("data", Bytes(100, 128))}));
  const Bytes noData = vornel::test::Riff(vornel::test::Chunk("fmt ", vornel::test::MonoFmt()));
  // A first block of a type the editor does not decode.
  Bytes packedVoc = vornel::test::MonoVoc(Bytes(100, 128));
  packedVoc[26] = 8;
  // A case whose bytes are null writes no file, so its load fails at opening the file; the others
  // fail on what their content holds.
  const struct {
    const char* name;
    const Bytes* bytes;  // null: no such file
    const char* message;
  } cases[] = {
      {"MISSING.WAV", nullptr, "Unable to open file"},
      {"STEREO.WAV", &stereo,
       "The file is recorded in stereo. This version of Vornel cannot process stereo files."},
      {"NODATA.WAV", &noData, "Error - The file contains no waveform data."},
      {"MISSING.VOC", nullptr, "Unable to open the VOC file."},
      {"PACKED.VOC", &packedVoc, "Unable to decode information in Creative VOC File."},
  };
  // A window opened beforehand shows that a failed load leaves the files already open, the count
  // and the panes as they were.
  TWaveWindow* kept = OpenFile(WriteWave("KEPT.WAV", 100));
  ASSERT_NE(kept, nullptr);
  for (const auto& c : cases) {
    const std::string path = folder.File(c.name);
    if (c.bytes)
      vornel::test::WriteBytes(path, *c.bytes);
    std::vector<std::string> texts;
    // The user is made before OpenFile, so it can answer the message box that the load shows; it
    // records the box's texts and presses OK.
    DialogUser user("Vornel", [&](HWND box) {
      texts = DialogTexts(box);
      PressDialogButton(box, IDOK);
    });
    // OpenFile gives null when LoadFile fails, and the window it made is expected to have gone
    // away by then.
    EXPECT_EQ(OpenFile(path), nullptr) << c.name;
    ASSERT_TRUE(user.Finished()) << c.name;
    EXPECT_EQ(texts, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(WaveWindows(), std::vector<TWaveWindow*>{kept}) << c.name;
    EXPECT_EQ(frame->OpenWindowCount, 1) << c.name;
    EXPECT_EQ(StatusPanes(), "File: KEPT.WAV|8 Bit|100 Samples|Mono|11025 Hz") << c.name;
  }
}

TEST_F(WaveWindowTest, FailedLoadOfTheOnlyFileLeavesTheNoFileFrame)
{
  // With no other file open, a failed load has to return the frame to the no-file menu, not leave
  // it at the one-file state.
  DialogUser user("Vornel", [](HWND box) { PressDialogButton(box, IDOK); });
  EXPECT_EQ(OpenFile(folder.File("MISSING.WAV")), nullptr);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_FALSE(FilesMenuShown());
  EXPECT_TRUE(WaveWindows().empty());
}

// The device lets go of a document before its window frees it.
TEST_F(WaveWindowTest, ClosingAPlayingWindowStopsThePlaybackFirst)
{
  TWaveWindow* window = OpenFile(WriteWave("TONE.WAV", 1000));
  ASSERT_NE(window, nullptr);
  TWaveDevice* device = frame->GetDevice();
  // Play returns 1 when playback starts, and the device then has WD_PLAYING set in its state.
  ASSERT_EQ(window->GetDocument()->Play(), 1);
  ASSERT_TRUE(device->GetState() & WD_PLAYING);

  SendMessage(window->HWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_EQ(device->GetState() & WD_PLAYING, 0);
  EXPECT_EQ(device->GetCurrentData(), nullptr);
  // No handle of the scripted driver may stay open once the playing window has gone.
  EXPECT_EQ(driver.OpenHandles(), 0u);
}

// Close All with the first window active: while the first window goes, the
// client activates the next one, which shows itself on the strip after the
// count reached 0; the strip must not keep that document once its window
// is gone too.
TEST_F(WaveWindowTest, CloseAllLeavesTheStripWithoutADocument)
{
  TWaveWindow* first = OpenFile(WriteWave("ONE.WAV", 1000));
  ASSERT_NE(OpenFile(WriteWave("TWO.WAV", 1000)), nullptr);
  ASSERT_NE(first, nullptr);
  // The first window is activated so that closing it first makes the client activate the second
  // one, which is the order the test depends on.
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->HWindow),
              0);
  ASSERT_EQ(frame->Overview->GetDocument(), first->GetDocument());

  // The command is sent as the Window menu sends it, through WM_COMMAND to the frame.
  SendMessage(frame->HWindow, WM_COMMAND, MAKEWPARAM(CM_WINDOW_CLOSE_ALL, 0), 0);
  EXPECT_TRUE(WaveWindows().empty());
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
}

// A wave window whose window cannot be made counts itself out again: the
// frame keeps the menu and tool bar of no open file.
class FailingChild : public TWindow {
 public:
  // Create always returns false, so any window that owns this child has a child that cannot be
  // made.
  explicit FailingChild(TWindowsObject* parent) : TWindow(parent, "") { Attr.Style = WS_CHILD; }
  bool Create() override { return false; }
};

class FrameWithFailingWindows : public RecordingFrame {
 public:
  using RecordingFrame::RecordingFrame;
  // Each wave window the frame creates receives one FailingChild; the test then expects
  // OpenWaveWindow to give null and the open count to stay at zero.
  TWaveWindow* CreateWaveWindow(const WaveBuffer* newFile) override
  {
    TWaveWindow* window = RecordingFrame::CreateWaveWindow(newFile);
    new FailingChild(window);
    return window;
  }
};

TEST_F(WaveWindowTest, WindowThatCannotBeMadeIsNotCounted)
{
  // The frame made in SetUp is removed first so that this frame can take its place; MakeFrame
  // gives null when the frame cannot be made.
  DeleteFrame();
  ASSERT_NE(MakeFrame(new FrameWithFailingWindows("Vornel", MAKEINTRESOURCE(IDM_NO_FILE),
                                                  settingsFile.c_str(), driver)),
            nullptr);

  EXPECT_EQ(frame->OpenWaveWindow(nullptr), nullptr);
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_FALSE(FilesMenuShown());
  EXPECT_EQ(frame->Overview->GetDocument(), nullptr);
  // The failure must also reach the application's error list, not only leave the frame unchanged.
  EXPECT_FALSE(app.Errors.empty()) << "the application reports the failure";
}

}  // namespace
}  // namespace filestest
