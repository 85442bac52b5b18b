// The editor's main window: an MDI frame with a tool bar along the top, the
// MDI client with one wave window per open file, an overview strip with the
// active file's whole waveform and a status bar along the bottom.
//
// The frame owns the menus and dispatches every command; it swaps its two
// menus and tool bar sets as the first file opens and the last one closes,
// keeps the Edit menu in step with the marked block, shows menu help texts
// in the status bar, keeps the dialogs' last values and the editor's sample
// clipboard, and reads and writes the settings file.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "DocumentWindow.h"
#include "EditorHost.h"
#include "FrameSettings.h"
#include "StatusBar.h"
#include "ToolBar.h"
#include "WaveBox.h"
#include "owl/Mdi.h"

class TWaveWindow;

class TMainFrame : public TMDIFrame {
 public:
  // Shows the splash dialog at once and reads the placement from the
  // settings file (`settingsFile`, named without a directory in the
  // program; tests pass a path of their own).
  TMainFrame(const char* title, const char* menuName, const char* settingsFile = kSettingsFile);
  ~TMainFrame() override;

  bool CanClose() override;
  const char* GetClassName() override { return "VNMDIFrame"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  // Creates the wave device, installs the no-file tool bar and the status
  // panes, asks for the first layout, accepts dropped files and closes the
  // splash dialog.
  void SetupWindow() override;
  // The black line above the overview strip.
  void Paint(HDC dc, PAINTSTRUCT& paintInfo) override;

  // A new wave window object, counted in: with `newFile` a new empty file
  // of that format, with null one that a file will be loaded into. Its
  // window is not made yet.
  virtual TWaveWindow* CreateWaveWindow(const WaveBuffer* newFile);
  // The same with its window made; null when that failed.
  virtual TWaveWindow* OpenWaveWindow(const WaveBuffer* newFile);

  // A wave window is being made / has agreed to close or failed to load.
  // The first one in swaps in the file menu and tool bar, the last one out
  // swaps back and blanks the status bar and the strip; not while the frame
  // itself is closing.
  void WaveWindowOpened();
  void WaveWindowClosed();
  // Status texts, overview strip, Edit menu state and caption from the
  // active wave window.
  void ActiveWindowChanged();
  // kEditNoBlock or kEditBlock: enables and grays the Edit items.
  void SetEditMenuState(int state);
  void UpdateStatusTexts();
  // The help text of a popup (by its first item) or of a command in the
  // status bar's message area.
  void ShowMenuHelp(HMENU popup, int commandId);
  // The wait cursor while a long command runs, the arrow afterwards.
  void SetBusy(bool on);
  // Wave | Pause is checked while playback is paused.
  void UpdatePauseCheck();

  // The active wave window and its document, or null.
  TWindowsObject* ActiveWaveWindow();
  TWaveDocument* ActiveDocument();

  TEditorHost Host{*this};       // shows the documents' messages, asks their names
  DialogRecords DialogSettings;  // the dialogs' last values
  uint16_t OpenWindowCount = 0;
  TCenteredDialog* Splash = nullptr;  // the start-up picture, until set-up ends
  TToolBar* ToolBar;
  TStatusBar* StatusBar;
  TWaveBox* Overview;    // the active file's whole waveform; not interactive
  RECT ClientRect{};     // the client area at the last layout
  bool Closing = false;  // asking the wave windows whether the frame may close
  // The editor's sample clipboard: a locked moveable global block of
  // 16-bit samples, ClipCount of them (0: empty).
  int16_t* ClipData = nullptr;
  uint32_t ClipCount = 0;
  char LastDir[kLastDirSize];  // File Open's last directory

 protected:
  void HandleMessage(TMessage& msg) override;
  void HandleCommand(int id, TMessage& msg) override;
  // A dropped file that is not a ".WAV" or ".VOC" file: a beep.
  virtual void RejectDroppedFile(const char* path);

 private:
  void WMSize();
  void WMGetMinMaxInfo(TMessage& msg);
  void WMMenuSelect(TMessage& msg);
  void WMWaveBlock(const MarkedBlock& block);
  void WMDropFiles(HDROP drop);

  void CmFileNew();
  void CmFileOpen();
  void CmFileSave();
  void CmFileSaveAs();
  // Opens a file in a new window while the frame's drawing is held.
  void OpenFile(const char* path);
  void CmExit();
  void CmCloseAll();

  void ReplaceMenu(int menuId);
  void InstallToolButtons(bool filesOpen);
  void ShowCaption(TWaveDocument& document);
  void WriteSettings();

  const char* SettingsFile;
};
