// A window laid out like the editor's frame, for a person to look at: the
// tool bar with the files-open buttons, a wave view of a sine, an overview
// strip with a marked block and the status bar with a file's texts. Try the
// marking with the mouse. Arguments: a number closes it after that many
// seconds; "zoomed" starts the wave view zoomed to a block.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "PanesFixtures.h"
#include "StatusBar.h"
#include "ToolBar.h"
#include "WaveBox.h"
#include "ResourceIds.h"
#include "CommandIds.h"

namespace {

constexpr int kToolBarHeight = 20;
constexpr int kStatusReserve = 22;
constexpr int kStrip = 60;  // the overview strip's share of the height
constexpr UINT_PTR kCloseTimer = 1;

class GalleryFrame : public TWindow {
 public:
  GalleryFrame(TWaveDocument* wave, TWaveDocument* overview) : TWindow(nullptr, "Panes")
  {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    Attr.X = 20;
    Attr.Y = 20;
    Attr.W = 640;
    Attr.H = 400;
    ToolBar = new TToolBar(this);
    View = new TWaveBox(this, RECT{0, 0, 10, 10}, wave, true);
    Overview = new TWaveBox(this, RECT{0, 0, 10, 10}, overview, false);
    StatusBar = new TStatusBar(this, kStatusReserve);
  }

  void GetWindowClass(WNDCLASS& windowClass) override
  {
    TWindow::GetWindowClass(windowClass);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  }
  const char* GetClassName() override { return "VNPanesGallery"; }

  void SetupWindow() override
  {
    TWindow::SetupWindow();
    const struct {
      int button, command;
    } buttons[] = {{IDC_TOOL_OPEN, CM_FILE_OPEN},
                   {IDC_TOOL_SAVE, CM_FILE_SAVE},
                   {IDC_TOOL_NEW, CM_FILE_NEW},
                   {IDC_TOOL_PLAY, CM_WAVE_PLAY},
                   {IDC_TOOL_PAUSE, CM_WAVE_PAUSE},
                   {IDC_TOOL_STOP, CM_WAVE_STOP},
                   {IDC_TOOL_CONTROLLER, CM_WAVE_CONTROLLER}};
    for (const auto& b : buttons) ToolBar->AddButton(b.button, b.command);
    const int widths[] = {145, 35, 100, 40, 55};
    const char* texts[] = {"File: SINE.WAV", "8 Bit", "22050 Samples", "Mono", "11025 Hz"};
    for (int i = 0; i < 5; ++i) StatusBar->AddPane(widths[i], texts[i], RGB(0, 0, 0));
    StatusBar->SetPaneText(5, "Play the currently active file");
    Layout();
  }

  void Paint(HDC dc, PAINTSTRUCT&) override
  {
    RECT client;
    GetClientRect(HWindow, &client);
    const int y = client.bottom - kStrip - kStatusReserve;
    const int oldMode = SetROP2(dc, R2_BLACK);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, client.right, y);
    SetROP2(dc, oldMode);
  }

 protected:
  void HandleMessage(TMessage& msg) override
  {
    if (msg.Message == WM_TIMER && msg.WParam == kCloseTimer) {
      PostQuitMessage(0);
      return;
    }
    if (msg.Message == WM_WAVEBLOCK) {
      const auto& block = *reinterpret_cast<const MarkedBlock*>(msg.LParam);
      if (msg.WParam == 0 && View->GetDocument())
        View->GetDocument()->SetMarkedBlock(block);
      msg.Result = 0;
      return;
    }
    TWindow::HandleMessage(msg);
  }

 private:
  // The frame's layout for a client area W x H.
  void Layout()
  {
    RECT client;
    GetClientRect(HWindow, &client);
    const int w = client.right;
    const int h = client.bottom;
    ToolBar->Place(RECT{0, -1, w, kToolBarHeight + 1});
    MoveWindow(View->HWindow, 0, kToolBarHeight, w, h - 42 - kStrip, TRUE);
    MoveWindow(Overview->HWindow, 0, h - 21 - kStrip, w, kStrip - 1, TRUE);
    MoveWindow(StatusBar->HWindow, 0, h - 20, w, 20, TRUE);
  }

  TToolBar* ToolBar;
  TWaveBox* View;
  TWaveBox* Overview;
  TStatusBar* StatusBar;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
  panestest::LoadKit();
  panestest::SilentHost host;
  auto wave = panestest::MakeDocument(host, panestest::Sine(22050, 3));
  auto overview = panestest::MakeDocument(host, panestest::Sine(22050, 3));
  overview->SetMarkedBlock(MarkedBlock{5000, 9000, 1});
  if (std::strstr(commandLine, "zoomed"))
    wave->SetMarkedBlock(MarkedBlock{5000, 9000, 1});

  GalleryFrame frame(wave.get(), overview.get());
  frame.Create();
  const int seconds = std::atoi(commandLine);
  if (seconds > 0)
    SetTimer(frame.HWindow, kCloseTimer, seconds * 1000, nullptr);

  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return 0;
}
