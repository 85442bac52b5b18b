/*
 * Builds the shared edit fixture: SetUp shows a frame that owns a LimitedClipboard while keeping a
 * raw pointer to it, the Open helpers give wave windows, and Mark and CommandAnswering drive the
 * frame as a user would. CoreDocument loads the same file into a bare document with its own
 * accessor and clipboard to produce expected results. SamplesOf and CoreDocument::Samples both
 * copy SampleCount chars from the buffer header's data, so window and core are compared in the
 * same form.
 */
#include "EditTesting.h"

#include <thread>

#include "DialogUser.h"
#include "WinWait.h"
#include "WindowShot.h"

namespace edittest {

CoreDocument::CoreDocument(const std::string& path)
{
  EXPECT_EQ(document.Load(path.c_str()), 1) << path;
  // The accessor is built only after Load, so it wraps the loaded buffer and that document's
  // storage.
  samples = std::make_unique<TSampleArray>(*document.GetBuffer(), document.GetSampleStorage());
}

std::string CoreDocument::Samples()
{
  const WaveBuffer& buffer = *document.GetBuffer();
  return std::string(buffer.Header->lpData, buffer.SampleCount);
}

std::string SamplesOf(TWaveWindow* window)
{
  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  return std::string(buffer.Header->lpData, buffer.SampleCount);
}

void EditTest::SetUp()
{
  auto limited = std::make_unique<LimitedClipboard>();
  // The raw pointer is taken before the move, since `limited` is empty once the frame owns the
  // clipboard.
  clipboard = limited.get();
  ASSERT_NE(MakeShownFrame(std::move(limited)), nullptr);
}

TWaveWindow* EditTest::OpenRamp(uint32_t samples, const char* name)
{
  return OpenFile(WriteWave(name, samples));
}

TWaveWindow* EditTest::OpenEmpty()
{
  // An 8-bit mono PCM format at 11025 Hz, so one byte per frame gives nBlockAlign 1 and
  // nAvgBytesPerSec equal to the rate.
  PCMWAVEFORMAT format{};
  format.wf.wFormatTag = WAVE_FORMAT_PCM;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = 11025;
  format.wf.nAvgBytesPerSec = 11025;
  format.wf.nBlockAlign = 1;
  format.wBitsPerSample = 8;
  WAVEHDR header{};
  const WaveBuffer newFile{&header, &format, 0, 0};
  return frame->OpenWaveWindow(&newFile);
}

void EditTest::Mark(TWaveWindow* window, uint32_t left, uint32_t right)
{
  window->GetDocument()->SetMarkedBlock({left, right, 1});
  // Updates the menu, so items that depend on the block or the clipboard follow the new mark.
  frame->ActiveWindowChanged();
}

std::vector<std::string> EditTest::CommandAnswering(int id, int button, DWORD waitMs)
{
  std::vector<std::string> texts;
  vornel::test::DialogUser user(
      "Vornel",
      [&](HWND box) {
        texts = vornel::test::DialogTexts(box);
        vornel::test::PressDialogButton(box, button);
      },
      waitMs);
  Command(id);
  // Finished's result is ignored; if no box showed within waitMs, `texts` stays empty.
  user.Finished();
  return texts;
}

bool EditTest::Enabled(int id) const
{
  return !(GetMenuState(GetMenu(frame->HWindow), id, MF_BYCOMMAND) & MF_GRAYED);
}

void EditTest::ShootEditMenu(const std::string& name)
{
  HMENU edit = GetSubMenu(GetMenu(frame->HWindow), 1);
  HWND owner = frame->HWindow;
  // TrackPopupMenu blocks in its own loop until the menu closes, so a second thread waits for the
  // "#32768" menu window, gives it 200 ms to draw, saves it and posts WM_CANCELMODE to end the
  // menu; join runs after TrackPopupMenu returns.
  std::thread shooter([owner, name] {
    HWND popup = nullptr;
    vornel::test::PumpUntil([&] { return (popup = FindWindow("#32768", nullptr)) != nullptr; });
    if (popup) {
      Sleep(200);
      vornel::test::SaveWindowShot(popup, name);
    }
    PostMessage(owner, WM_CANCELMODE, 0, 0);
  });
  RECT rect;
  GetWindowRect(frame->HWindow, &rect);
  TrackPopupMenu(edit, TPM_LEFTALIGN, rect.left + 40, rect.top + 60, 0, frame->HWindow, nullptr);
  shooter.join();
}

}  // namespace edittest
