// The editor's main window: an MDI frame with a tool bar along the top, the
// MDI client with one wave window per open file, an overview strip with the
// active file's whole waveform and a status bar along the bottom.
//
// The frame owns the menus and runs every command through the command table;
// it swaps its two menus and tool bar sets as the first file opens and the
// last one closes, keeps the Edit menu in step with the marked block, shows
// menu help texts in the status bar, keeps the dialogs' last values, the
// editor's sample clipboard and the program's one wave device, and reads and
// writes the settings file.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "DocumentWindow.h"
#include "EditorHost.h"
#include "FrameSettings.h"
#include "SampleClipboard.h"
#include "StatusBar.h"
#include "ToolBar.h"
#include "WaveBox.h"
#include "WaveDevice.h"
#include "WaveDriver.h"
#include "WaveWindowFrame.h"
#include "owl/Mdi.h"

class TWaveWindow;

class TMainFrame : public TMDIFrame, public WaveWindowFrame {
 public:
  // Shows the splash dialog at once and reads the placement from the
  // settings file (`settingsFile`, named without a directory in the
  // program; tests pass a path of their own); without a saved placement
  // the frame opens centred on three quarters of the work area. The wave device made at
  // set-up drives `driver` (the system's, or a test's). The sample
  // clipboard is `clipboard` (a test's may run out of memory).
  TMainFrame(const char* title, const char* menuName, const char* settingsFile = kSettingsFile,
             WaveDriver& driver = SystemWaveDriver(),
             std::unique_ptr<SampleClipboard> clipboard = std::make_unique<SampleClipboard>());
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
  // The same with its window made; null when that failed, and the window
  // counted out again.
  virtual TWaveWindow* OpenWaveWindow(const WaveBuffer* newFile);

  // A wave window is being made / has agreed to close or failed to load.
  // The first one in swaps in the file menu and tool bar, the last one out
  // swaps back and blanks the status bar and the strip; not while the frame
  // itself is closing.
  void WaveWindowOpened();
  void WaveWindowClosed() override;
  // The wave device lets go of the document and the strip stops showing it.
  void RecordingStarted(TWaveDocument& document) override;
  void WaveWindowGone(TWaveDocument& document) override;
  // Status texts, overview strip, Edit menu state and caption from the
  // active wave window.
  void ActiveWindowChanged() override;
  DocumentHost& GetDocumentHost() override { return Host; }
  // kEditNoBlock or kEditBlock: enables and grays the Edit items.
  void SetEditMenuState(int state);
  void UpdateStatusTexts();
  // The help text of a popup (by its first item) or of a command in the
  // status bar's message area.
  void ShowMenuHelp(HMENU popup, int commandId);
  // `text` in the status bar's message area.
  void ShowStatusMessage(const char* text);
  // The wait cursor while a long command runs, the arrow afterwards.
  void SetBusy(bool on);
  // Wave | Pause is checked while playback is paused.
  void UpdatePauseCheck();

  // The active wave window and its document, or null.
  TWindowsObject* ActiveWaveWindow();
  TWaveDocument* ActiveDocument();
  // The program's one wave device; null before set-up.
  TWaveDevice* GetDevice() { return Device.get(); }

  TEditorHost Host{*this, Device};  // shows the documents' messages, asks their names
  DialogRecords DialogSettings;     // the dialogs' last values
  uint16_t OpenWindowCount = 0;
  TCenteredDialog* Splash = nullptr;  // the start-up picture, until set-up ends
  TToolBar* ToolBar;
  TStatusBar* StatusBar;
  TWaveBox* Overview;          // the active file's whole waveform; not interactive
  RECT ClientRect{};           // the client area at the last layout
  bool Closing = false;        // asking the wave windows whether the frame may close
  SampleClipboard& Clipboard;  // the editor's own; empty at first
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
  void WMQueryEndSession(TMessage& msg);

  // Asks every wave window whether it may close, with the menus kept as
  // they are; a refusal puts the count of open windows back.
  bool AskWaveWindows();
  void ReplaceMenu(int menuId);
  void InstallToolButtons(bool filesOpen);
  void ShowCaption(TWaveDocument& document);
  // The strip shows `document` (or nothing) and is repainted.
  void ShowOverview(TWaveDocument* document);
  void RecordingFinished();
  void WriteSettings();

  const char* SettingsFile;
  WaveDriver& Driver;  // what the wave device plays and records through
  std::unique_ptr<TWaveDevice> Device;
  std::unique_ptr<SampleClipboard> OwnClipboard;  // what Clipboard refers to
  // The document sound is being recorded into, until the device finishes.
  TWaveDocument* RecordedDocument = nullptr;
};
