#include "FilesTesting.h"

#include "CommandIds.h"
#include "ResourceIds.h"
#include "WinWait.h"

namespace filestest {

RecordingFrame* FilesTest::MakeShownFrame(std::unique_ptr<SampleClipboard> clipboard)
{
  recording = new RecordingFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE), settingsFile.c_str(),
                                 driver, std::move(clipboard));
  if (!MakeFrame(recording))
    return recording = nullptr;
  // The same frame size on every screen, so the files' windows and their
  // pictures do not depend on the work area.
  MoveWindow(frame->HWindow, 0, 0, 800, 600, TRUE);
  frame->Show(SW_SHOWNORMAL);
  // The frame lays its panes out on a posted message, as it does at start-up.
  vornel::test::PumpUntil([this] {
    RECT client;
    GetClientRect(frame->ClientWnd->HWindow, &client);
    return client.bottom > 300;
  });
  return recording;
}

std::string FilesTest::WriteWave(const char* name, uint32_t samples, uint32_t rate)
{
  const std::string path = folder.File(name);
  // The document counts two samples fewer than the data chunk holds.
  vornel::test::WriteBytes(path, vornel::test::MonoWave(vornel::test::Ramp(samples + 2), rate));
  return path;
}

TWaveWindow* FilesTest::OpenFile(const std::string& path)
{
  TWaveWindow* window = frame->OpenWaveWindow(nullptr);
  if (!window || !window->LoadFile(path.c_str()))
    return nullptr;
  // Painted, as the message loop paints it before the user can click.
  UpdateWindow(window->HWindow);
  return window;
}

std::vector<TWaveWindow*> FilesTest::WaveWindows() const
{
  std::vector<TWaveWindow*> windows;
  for (TWindowsObject* child : frame->MDIChildren())
    if (auto* window = dynamic_cast<TWaveWindow*>(child))
      windows.push_back(window);
  return windows;
}

std::string FilesTest::Caption(HWND window)
{
  char text[256] = "";
  GetWindowText(window, text, sizeof text);
  return text;
}

std::string FilesTest::StatusPanes() const
{
  std::string panes;
  for (int i = 0; i < 5; ++i) panes += (i ? "|" : "") + Pane(i);
  return panes;
}

bool FilesTest::FilesMenuShown() const
{
  return GetMenuState(GetMenu(frame->HWindow), CM_FILE_SAVE, MF_BYCOMMAND) != UINT(-1);
}

void FilesTest::Drag(TWaveWindow* window, int x1, int x2)
{
  HWND view = window->GetView()->HWindow;
  SendMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x1, 20));
  SendMessage(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((x1 + x2) / 2, 20));
  SendMessage(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x2, 20));
  SendMessage(view, WM_LBUTTONUP, 0, MAKELPARAM(x2, 20));
}

}  // namespace filestest
