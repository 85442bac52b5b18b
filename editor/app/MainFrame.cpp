#include "MainFrame.h"

#include "Bwcc.h"
#include "CommandIds.h"
#include "DocumentTexts.h"
#include "EditMenuState.h"
#include "FrameLayout.h"
#include "MenuHelp.h"
#include "ProgramDevice.h"
#include "ResourceIds.h"
#include "WaveDevice.h"
#include "owl/Application.h"

namespace {

constexpr int kStatusBarHeight = 22;

// The five panes of the status bar, left to right: file name, resolution,
// sample count, channels, rate.
constexpr int kPaneWidths[kStatusPaneCount] = {145, 35, 100, 40, 55};
// Any index past the panes addresses the message area.
constexpr int kMessageArea = kStatusPaneCount;

struct ToolButton {
  int Button;   // control id, which also picks the pictures
  int Command;  // the menu command a click sends
};

constexpr ToolButton kNoFileButtons[] = {
    {IDC_TOOL_OPEN, CM_FILE_OPEN},
    {IDC_TOOL_NEW, CM_FILE_NEW},
};

constexpr ToolButton kFileButtons[] = {
    {IDC_TOOL_OPEN, CM_FILE_OPEN},
    {IDC_TOOL_SAVE, CM_FILE_SAVE},
    {IDC_TOOL_NEW, CM_FILE_NEW},
    {IDC_TOOL_PLAY, CM_WAVE_PLAY},
    {IDC_TOOL_PAUSE, CM_WAVE_PAUSE},
    {IDC_TOOL_STOP, CM_WAVE_STOP},
    {IDC_TOOL_CONTROLLER, CM_WAVE_CONTROLLER},
};

// WM_MENUSELECT's flags when the menu was closed.
constexpr UINT kMenuClosed = 0xFFFF;

constexpr char kSettingsFailed[] = "Unable to access or create VORNEL.INI";

}  // namespace

TMainFrame::TMainFrame(const char* title, const char* menuName, const char* settingsFile)
    : TMDIFrame(title, menuName), SettingsFile(settingsFile)
{
  Splash = new TCenteredDialog(nullptr, IDD_SPLASH);
  if (TApplication* app = GetApplication())
    Splash = static_cast<TCenteredDialog*>(app->MakeWindow(Splash));

  Attr.Style |= WS_CLIPCHILDREN;
  // An empty clipboard still holds a block, which the edit commands resize.
  ClipData = static_cast<int16_t*>(GlobalLock(GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, 2)));

  StatusBar = new TStatusBar(this, kStatusBarHeight);
  ToolBar = new TToolBar(this);
  Overview = new TWaveBox(this, RECT{}, nullptr, false);

  const FrameSettings settings = ReadFrameSettings(SettingsFile);
  Attr.X = settings.X;
  Attr.Y = settings.Y;
  Attr.W = settings.W;
  Attr.H = settings.H;
  lstrcpyn(LastDir, settings.LastDir, kLastDirSize);
}

// The clipboard and the rate list live until the frame object goes, so that
// nothing a command may still reach is freed early.
TMainFrame::~TMainFrame()
{
  delete Splash;
  if (ClipData) {
    HGLOBAL block = GlobalHandle(ClipData);
    GlobalUnlock(block);
    GlobalFree(block);
  }
}

void TMainFrame::GetWindowClass(WNDCLASS& windowClass)
{
  TMDIFrame::GetWindowClass(windowClass);
  windowClass.hIcon = LoadIcon(GetModule(), MAKEINTRESOURCE(IDI_FRAME));
  windowClass.hCursor = nullptr;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

void TMainFrame::SetupWindow()
{
  TMDIFrame::SetupWindow();
  if (Status != 0)
    return;

  WaveDevice = new TWaveDevice(SystemWaveDriver(), ClientWnd->HWindow);
  // The New File dialog starts at the fastest rate the output devices play.
  FillRateList(DialogSettings.RateList, WaveDevice->MaxPlaybackRate());

  InstallToolButtons(false);
  for (int width : kPaneWidths) StatusBar->AddPane(width, " ", RGB(0, 0, 0));
  ToolBar->Show(SW_SHOW);
  UpdateWindow(ToolBar->HWindow);

  // The layout runs once the frame has its final size.
  PostMessage(HWindow, WM_SIZE, 0, 0);
  DragAcceptFiles(HWindow, TRUE);

  if (Splash) {
    Splash->ShutDownWindow();
    Splash = nullptr;
  }
}

void TMainFrame::Paint(HDC dc, PAINTSTRUCT& /*paintInfo*/)
{
  const int y = SeparatorY(ClientRect.bottom, GetSystemMetrics(SM_CYSCREEN), kStatusBarHeight);
  const int oldMode = SetROP2(dc, R2_BLACK);
  MoveToEx(dc, 0, y, nullptr);
  LineTo(dc, ClientRect.right, y);
  SetROP2(dc, oldMode);
}

// --- Messages ---------------------------------------------------------------

void TMainFrame::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_SIZE:
      WMSize();
      return;
    case WM_GETMINMAXINFO:
      WMGetMinMaxInfo(msg);
      return;
    case WM_MENUSELECT:
      WMMenuSelect(msg);
      return;
    case WM_WAVEBLOCK:
      WMWaveBlock(*reinterpret_cast<const MarkedBlock*>(msg.LParam));
      return;
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(msg.WParam));
      return;
  }
  TMDIFrame::HandleMessage(msg);
}

// The MDI client is placed here rather than filling the client area, as the
// default frame processing would make it.
void TMainFrame::WMSize()
{
  GetClientRect(HWindow, &ClientRect);
  const FrameLayout layout =
      LayOutFrame(ClientRect.right, ClientRect.bottom, GetSystemMetrics(SM_CYSCREEN),
                  ToolBar->Height(), StatusBar->Height());
  const auto place = [](TWindowsObject* window, const FrameBox& box) {
    MoveWindow(window->HWindow, box.X, box.Y, box.Width, box.Height, TRUE);
  };
  place(ClientWnd, layout.Client);
  place(Overview, layout.Overview);
  ToolBar->Place(layout.ToolBarPlace);
  place(StatusBar, layout.StatusBar);
}

void TMainFrame::WMGetMinMaxInfo(TMessage& msg)
{
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  info->ptMinTrackSize.x = kMinFrameWidth;
  info->ptMinTrackSize.y +=
      ExtraMinTrackHeight(GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CYMENU),
                          TToolBar::kHeight, kStatusBarHeight);
  TMDIFrame::HandleMessage(msg);
}

// The low word of wParam is a command id, or for a popup its position in
// the menu that lParam names; the high word holds the flags.
void TMainFrame::WMMenuSelect(TMessage& msg)
{
  const UINT flags = HIWORD(msg.WParam);
  const auto menu = reinterpret_cast<HMENU>(msg.LParam);
  if (flags == kMenuClosed && !menu)
    ShowMenuHelp(nullptr, 0);
  else if (flags & MF_POPUP)
    ShowMenuHelp(GetSubMenu(menu, LOWORD(msg.WParam)), 0);
  else
    ShowMenuHelp(nullptr, LOWORD(msg.WParam));
  TMDIFrame::HandleMessage(msg);
}

// A block marked in the overview strip becomes the active document's block.
void TMainFrame::WMWaveBlock(const MarkedBlock& block)
{
  TWindowsObject* window = ActiveWaveWindow();
  TWaveDocument* document = ActiveDocument();
  if (!document)
    return;
  document->SetMarkedBlock(block);
  InvalidateRect(window->HWindow, nullptr, TRUE);
  UpdateWindow(window->HWindow);
  SetEditMenuState(document->GetMarkedBlock()->Marked ? kEditBlock : kEditNoBlock);
  ShowCaption(*document);
}

// --- Commands ---------------------------------------------------------------

// Menu items, accelerators and tool bar buttons arrive without a control;
// a command whose feature the frame does not carry goes on to the default
// processing, which does nothing with it.
void TMainFrame::HandleCommand(int id, TMessage& msg)
{
  if (msg.Message == WM_COMMAND && msg.LParam == 0) {
    switch (id) {
      case CM_FILE_NEW:
        CmFileNew();
        return;
      case CM_FILE_OPEN:
        CmFileOpen();
        return;
      case CM_FILE_SAVE:
        CmFileSave();
        return;
      case CM_FILE_SAVE_AS:
        CmFileSaveAs();
        return;
      case CM_EXIT_NOFILE:
      case CM_FILE_EXIT:
        CmExit();
        return;
      case CM_WINDOW_CASCADE:
        ClientWnd->CascadeChildren();
        return;
      case CM_WINDOW_TILE:
        ClientWnd->TileChildren();
        return;
      case CM_WINDOW_ARRANGE_ICONS:
        ClientWnd->ArrangeIcons();
        return;
      case CM_WINDOW_CLOSE_ALL:
        CmCloseAll();
        return;
    }
  }
  TMDIFrame::HandleCommand(id, msg);
}

void TMainFrame::CmExit()
{
  CloseWindow();
}

// Every wave window is asked first; only if all agree are they all closed.
// Windows that agreed have counted themselves out, so a refusal puts the
// count back.
void TMainFrame::CmCloseAll()
{
  const uint16_t count = OpenWindowCount;
  if (!CloseChildren())
    OpenWindowCount = count;
}

// --- Closing ----------------------------------------------------------------

bool TMainFrame::CanClose()
{
  const uint16_t count = OpenWindowCount;
  Closing = true;
  if (!TMDIFrame::CanClose()) {
    OpenWindowCount = count;
    Closing = false;
    return false;
  }
  DragAcceptFiles(HWindow, FALSE);
  WriteSettings();
  return true;
}

void TMainFrame::WriteSettings()
{
  RECT window;
  GetWindowRect(HWindow, &window);
  if (!WriteFrameSettings(SettingsFile, window, LastDir))
    BwccMessageBox(HWindow, kSettingsFailed, "Vornel", MB_ICONEXCLAMATION | MB_OK);
}

// --- Files opening and closing ------------------------------------------------

void TMainFrame::WaveWindowOpened()
{
  ++OpenWindowCount;
  if (OpenWindowCount == 1 && !Closing) {
    ReplaceMenu(IDM_FILES);
    InstallToolButtons(true);
  }
}

void TMainFrame::WaveWindowClosed()
{
  --OpenWindowCount;
  if (OpenWindowCount != 0 || Closing)
    return;
  ReplaceMenu(IDM_NO_FILE);
  InstallToolButtons(false);
  UpdateStatusTexts();
  Overview->SetDocument(nullptr);
  InvalidateRect(Overview->HWindow, nullptr, TRUE);
  UpdateWindow(Overview->HWindow);
  if (WaveDevice)
    WaveDevice->CloseController();
}

void TMainFrame::ReplaceMenu(int menuId)
{
  HMENU menu = LoadMenu(GetModule(), MAKEINTRESOURCE(menuId));
  if (!menu)
    return;
  HMENU old = GetMenu(HWindow);
  SendMessage(ClientWnd->HWindow, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu), 0);
  DrawMenuBar(HWindow);
  if (old && old != menu)
    DestroyMenu(old);
}

void TMainFrame::InstallToolButtons(bool filesOpen)
{
  ToolBar->ClearButtons();
  if (filesOpen) {
    for (const ToolButton& button : kFileButtons) ToolBar->AddButton(button.Button, button.Command);
  } else {
    for (const ToolButton& button : kNoFileButtons)
      ToolBar->AddButton(button.Button, button.Command);
  }
}

// --- The active file --------------------------------------------------------

TWindowsObject* TMainFrame::ActiveWaveWindow()
{
  TWindowsObject* child = GetActiveChild();
  return dynamic_cast<DocumentWindow*>(child) ? child : nullptr;
}

TWaveDocument* TMainFrame::ActiveDocument()
{
  auto* window = dynamic_cast<DocumentWindow*>(GetActiveChild());
  return window ? window->GetDocument() : nullptr;
}

void TMainFrame::ActiveWindowChanged()
{
  UpdateStatusTexts();
  TWaveDocument* document = ActiveDocument();
  Overview->SetDocument(document);
  InvalidateRect(Overview->HWindow, nullptr, TRUE);
  UpdateWindow(Overview->HWindow);
  SetEditMenuState(document && document->GetMarkedBlock()->Marked ? kEditBlock : kEditNoBlock);
  if (document)
    ShowCaption(*document);
}

void TMainFrame::ShowCaption(TWaveDocument& document)
{
  if (TWindowsObject* window = ActiveWaveWindow())
    window->SetCaption(WaveWindowCaption(document).c_str());
}

void TMainFrame::SetEditMenuState(int state)
{
  if (OpenWindowCount == 0)
    return;
  TWaveDocument* document = ActiveDocument();
  const bool hasSamples = document && document->GetBuffer()->SampleCount != 0;
  HMENU menu = GetMenu(HWindow);
  for (size_t i = 0; i < kEditMenuItemCount; ++i) {
    const EditMenuItem& item = kEditMenuItems[i];
    switch (EditItemChange(item.Rule, state, ClipCount != 0, hasSamples)) {
      case ItemChange::Enable:
        EnableMenuItem(menu, item.Command, MF_BYCOMMAND | MF_ENABLED);
        break;
      case ItemChange::Gray:
        EnableMenuItem(menu, item.Command, MF_BYCOMMAND | MF_GRAYED);
        break;
      case ItemChange::Keep:
        break;
    }
  }
}

void TMainFrame::UpdateStatusTexts()
{
  TWaveDocument* document = OpenWindowCount != 0 ? ActiveDocument() : nullptr;
  const StatusTexts texts = document ? DocumentStatusTexts(*document) : BlankStatusTexts();
  for (int i = 0; i < kStatusPaneCount; ++i) StatusBar->SetPaneText(i, texts[i].c_str());
  StatusBar->SetPaneText(kMessageArea, "");
}

// A separator and a closed menu show a blank; a popup without a help text
// of its own (a system menu) leaves the message as it is; a command without
// a string shows an empty text.
void TMainFrame::ShowMenuHelp(HMENU popup, int commandId)
{
  if (popup) {
    const int string = PopupHelpString(static_cast<int>(GetMenuItemID(popup, 0)));
    if (string != 0)
      StatusBar->SetPaneText(kMessageArea, LoadHelpString(GetModule(), string).c_str());
  } else if (commandId == 0) {
    StatusBar->SetPaneText(kMessageArea, " ");
  } else {
    StatusBar->SetPaneText(kMessageArea, LoadHelpString(GetModule(), commandId).c_str());
  }
}

// --- Feedback for long commands and playback ----------------------------------

void TMainFrame::SetBusy(bool on)
{
  if (!on) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return;
  }
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  UpdateWindow(HWindow);
  UpdateWindow(ClientWnd->HWindow);
  if (TWindowsObject* window = ActiveWaveWindow()) {
    InvalidateRect(window->HWindow, nullptr, TRUE);
    UpdateWindow(window->HWindow);
  }
}

void TMainFrame::UpdatePauseCheck()
{
  const bool paused = WaveDevice && (WaveDevice->GetState() & WD_PAUSED);
  CheckMenuItem(GetMenu(HWindow), CM_WAVE_PAUSE,
                MF_BYCOMMAND | (paused ? MF_CHECKED : MF_UNCHECKED));
}
