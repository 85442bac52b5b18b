#include "MainFrame.h"

#include <string>
#include <vector>

#include "Bwcc.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "DocumentTexts.h"
#include "EditMenuState.h"
#include "FileCommands.h"
#include "FileKind.h"
#include "FrameLayout.h"
#include "MenuHelp.h"
#include "ResourceIds.h"
#include "WaveCommands.h"
#include "WaveWindow.h"
#include "owl/Application.h"

namespace {

constexpr int kStatusBarHeight = 22;

// The five panes of the status bar, left to right: file name, resolution,
// sample count, channels, rate.
constexpr int kPaneWidths[kStatusPaneCount] = {145, 35, 100, 40, 55};
// Any index past the panes addresses the message area.
constexpr int kMessageArea = kStatusPaneCount;

// WM_MENUSELECT's flags when the menu was closed.
constexpr UINT kMenuClosed = 0xFFFF;

constexpr char kSettingsFailed[] = "Unable to access or create VORNEL.INI";

// DragQueryFile's index that asks for the number of files.
constexpr UINT kCountFiles = 0xFFFFFFFF;

// The tool bar slot of a command in the bar without files or with files open.
uint8_t ToolSlot(const CommandRow& row, bool filesOpen)
{
  return filesOpen ? row.FileSlot : row.NoFileSlot;
}

void Repaint(HWND window)
{
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

// Replaces the text of the item `id` of `menu`, keeping its state.
void SetMenuText(HMENU menu, UINT id, const std::string& text)
{
  MENUITEMINFO item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<char*>(text.c_str());
  SetMenuItemInfo(menu, id, FALSE, &item);
}

}  // namespace

TMainFrame::TMainFrame(const char* title, const char* menuName, const char* settingsFile,
                       WaveDriver& driver, std::unique_ptr<SampleClipboard> clipboard)
    : TMDIFrame(title, menuName),
      Clipboard(*clipboard),
      SettingsFile(settingsFile),
      Driver(driver),
      OwnClipboard(std::move(clipboard))
{
  Splash = new TCenteredDialog(nullptr, IDD_SPLASH);
  if (TApplication* app = GetApplication())
    Splash = static_cast<TCenteredDialog*>(app->MakeWindow(Splash));

  Attr.Style |= WS_CLIPCHILDREN;

  StatusBar = new TStatusBar(this, kStatusBarHeight);
  ToolBar = new TToolBar(this);
  Overview = new TWaveBox(this, RECT{}, nullptr, false);

  const FrameSettings settings = ReadFrameSettings(SettingsFile);
  RECT workArea{};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  const RECT place = OpeningPlacement(settings, workArea);
  Attr.X = place.left;
  Attr.Y = place.top;
  Attr.W = place.right - place.left;
  Attr.H = place.bottom - place.top;
  lstrcpyn(LastDir, settings.LastDir, kLastDirSize);
  TEditorHost::SetUndoMemory(settings.UndoMemoryMB);
}

// The clipboard and the rate list, members, live until the frame object
// goes, so that nothing a command may still reach is freed early. The wave
// device goes before the window objects: it stops whatever it still plays
// or records while the documents exist.
TMainFrame::~TMainFrame()
{
  delete Splash;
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

  Device = std::make_unique<TWaveDevice>(Driver, ClientWnd->HWindow);
  Device->SetRecordingFinished([this] { RecordingFinished(); });
  Device->SetControllerFactory(MediaControllerMaker(*this));
  // The New File dialog starts at the fastest rate the output devices play.
  FillRateList(DialogSettings.RateList, Device->MaxPlaybackRate());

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
    case WM_QUERYENDSESSION:
      WMQueryEndSession(msg);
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
  Repaint(window->HWindow);
  SetEditMenuState(document->GetMarkedBlock()->Marked ? kEditBlock : kEditNoBlock);
  ShowCaption(*document);
}

// Only WAV and VOC files open, told by their names as the document tells
// them; the others are refused one by one. Dropping on the minimised frame
// with no file open restores it first.
void TMainFrame::WMDropFiles(HDROP drop)
{
  const UINT count = DragQueryFile(drop, kCountFiles, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::vector<char> path(DragQueryFile(drop, i, nullptr, 0) + 1);
    DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size()));
    if (FileKindOf(path.data()) == FileKind::Unknown) {
      RejectDroppedFile(path.data());
      continue;
    }
    if (IsIconic(HWindow) && OpenWindowCount == 0)
      ShowWindow(HWindow, SW_SHOWNORMAL);
    OpenFile(*this, path.data());
  }
  DragFinish(drop);
}

void TMainFrame::RejectDroppedFile(const char* /*path*/)
{
  MessageBeep(MB_ICONEXCLAMATION);
}

// The user logs off or the system shuts down: every wave window is asked as
// for File Exit and the settings are written before the session may end.
// The windows stay until it really ends, so they count as open again; if
// another program stops the ending, the editor goes on as before.
void TMainFrame::WMQueryEndSession(TMessage& msg)
{
  const uint16_t count = OpenWindowCount;
  if (!AskWaveWindows()) {
    msg.Result = FALSE;
    return;
  }
  WriteSettings();
  OpenWindowCount = count;
  Closing = false;
  msg.Result = TRUE;
}

// --- Commands ---------------------------------------------------------------

// Menu items, accelerators and tool bar buttons arrive without a control and
// run their row's handler; a command without one goes on to the MDI layer,
// which carries out the Window commands and does nothing with the others.
void TMainFrame::HandleCommand(int id, TMessage& msg)
{
  if (msg.Message == WM_COMMAND && msg.LParam == 0) {
    const CommandRow* row = FindCommand(id);
    if (row && row->Handler) {
      row->Handler(*this);
      return;
    }
  }
  TMDIFrame::HandleCommand(id, msg);
}

// --- Closing ----------------------------------------------------------------

bool TMainFrame::CanClose()
{
  if (!AskWaveWindows())
    return false;
  DragAcceptFiles(HWindow, FALSE);
  WriteSettings();
  return true;
}

bool TMainFrame::AskWaveWindows()
{
  const uint16_t count = OpenWindowCount;
  Closing = true;
  if (TMDIFrame::CanClose())
    return true;
  OpenWindowCount = count;
  Closing = false;
  return false;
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
  ShowOverview(nullptr);
  if (Device)
    Device->CloseController();
}

void TMainFrame::WaveWindowGone(TWaveDocument& document)
{
  if (Device)
    Device->ReleaseData(document.GetBuffer());
  if (RecordedDocument == &document)
    RecordedDocument = nullptr;
  if (Overview->GetDocument() == &document)
    ShowOverview(nullptr);
}

void TMainFrame::ShowOverview(TWaveDocument* document)
{
  Overview->SetDocument(document);
  if (Overview->HWindow)
    Repaint(Overview->HWindow);
}

TWaveWindow* TMainFrame::CreateWaveWindow(const WaveBuffer* newFile)
{
  WaveWindowOpened();
  return new TWaveWindow(this, *this, "", newFile);
}

// The application deletes a window object whose window it could not make.
TWaveWindow* TMainFrame::OpenWaveWindow(const WaveBuffer* newFile)
{
  TWindowsObject* window = GetApplication()->MakeWindow(CreateWaveWindow(newFile));
  if (!window)
    WaveWindowClosed();
  return static_cast<TWaveWindow*>(window);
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

// The buttons of the set, in the order of their slots.
void TMainFrame::InstallToolButtons(bool filesOpen)
{
  ToolBar->ClearButtons();
  for (uint8_t slot = 1;; ++slot) {
    const CommandRow* found = nullptr;
    for (size_t i = 0; i < kCommandRowCount && !found; ++i) {
      if (ToolSlot(kCommandRows[i], filesOpen) == slot)
        found = &kCommandRows[i];
    }
    if (!found)
      return;
    ToolBar->AddButton(found->ToolButton, found->Id);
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
  ShowOverview(document);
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
  const EditHistory* history = document ? &document->GetHistory() : nullptr;
  HMENU menu = GetMenu(HWindow);
  SetMenuText(menu, CM_EDIT_UNDO,
              HistoryItemText(kUndoVerb, history ? history->UndoName() : nullptr, kUndoKeys));
  SetMenuText(menu, CM_EDIT_REDO,
              HistoryItemText(kRedoVerb, history ? history->RedoName() : nullptr, kRedoKeys));
  for (size_t i = 0; i < kCommandRowCount; ++i) {
    const CommandRow& row = kCommandRows[i];
    switch (EditItemChange(row.Enable, state, Clipboard.Count() != 0, hasSamples,
                           history && history->CanUndo(), history && history->CanRedo())) {
      case ItemChange::Enable:
        EnableMenuItem(menu, row.Id, MF_BYCOMMAND | MF_ENABLED);
        break;
      case ItemChange::Gray:
        EnableMenuItem(menu, row.Id, MF_BYCOMMAND | MF_GRAYED);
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

void TMainFrame::ShowStatusMessage(const char* text)
{
  StatusBar->SetPaneText(kMessageArea, text);
}

// A separator and a closed menu show a blank; a popup without a help text
// of its own (a system menu) leaves the message as it is; a command without
// a string shows an empty text.
void TMainFrame::ShowMenuHelp(HMENU popup, int commandId)
{
  if (popup) {
    const CommandRow* first = FindCommand(static_cast<int>(GetMenuItemID(popup, 0)));
    const int string = first ? first->PopupHelp : 0;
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
  if (TWindowsObject* window = ActiveWaveWindow())
    Repaint(window->HWindow);
}

// A driver that records synchronously has finished before Record returns:
// its step ends at once.
void TMainFrame::RecordingStarted(TWaveDocument& document)
{
  if (Device && (Device->GetState() & WD_RECORDING))
    RecordedDocument = &document;
  else
    document.GetHistory().EndRecording();
  ActiveWindowChanged();
}

// A recording overwrote samples in place: its undo step ends, and the
// active wave window, then the frame, show them at once.
void TMainFrame::RecordingFinished()
{
  if (RecordedDocument) {
    RecordedDocument->GetHistory().EndRecording();
    RecordedDocument = nullptr;
  }
  ActiveWindowChanged();
  if (TWindowsObject* window = ActiveWaveWindow())
    Repaint(window->HWindow);
  Repaint(HWindow);
}

void TMainFrame::UpdatePauseCheck()
{
  const bool paused = Device && (Device->GetState() & WD_PAUSED);
  CheckMenuItem(GetMenu(HWindow), CM_WAVE_PAUSE,
                MF_BYCOMMAND | (paused ? MF_CHECKED : MF_UNCHECKED));
}
