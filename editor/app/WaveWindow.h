// The MDI child that shows one open file: it owns the file's document, a
// sample array over the document's samples and a wave view that fills the
// client area. It keeps the flag that tells whether the file was changed,
// asks to save when it closes, loads and saves through its document and
// keeps the frame's status texts, overview strip, Edit menu and caption in
// step with its document.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "DocumentWindow.h"
#include "SampleArray.h"
#include "WaveBox.h"
#include "WaveDocument.h"
#include "WaveWindowFrame.h"
#include "owl/Window.h"

class TWaveWindow : public TWindow, public DocumentWindow {
 public:
  // A window at (100, 50) in the client of `parent`, an MDI frame that
  // serves it as `frame`. With `newFile` (File New), the document takes that
  // format and is named "Untitled" with no samples; with null, a file is
  // loaded into it once the window exists.
  TWaveWindow(TWindowsObject* parent, WaveWindowFrame& frame, const char* title,
              const WaveBuffer* newFile);

  const char* GetClassName() override { return "VNMDIChild"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  // Activates the window, captions it "Untitled" and shows its document in
  // the frame.
  void SetupWindow() override;
  // Refits the view to the client area; the view draws everything.
  void Paint(HDC dc, PAINTSTRUCT& paintInfo) override;
  void ActivationResponse(bool active, bool iconic) override;
  // Unsaved work asks whether to save it first; a window that agrees
  // counts itself out of the frame.
  bool CanClose() override;

  TWaveDocument* GetDocument() override { return Document.get(); }
  TSampleArray* GetSamples() { return Samples.get(); }
  // From here on the sample array resizes the document's block through
  // `storage`, which hands on to the document's own (GetSampleStorage) or
  // refuses; it lets a caller watch or limit the block's growth. A load
  // goes back to the document's own.
  void ResizeSamplesThrough(SampleStorage& storage);
  TWaveBox* GetView() { return View; }
  bool IsModified() const { return Modified != 0; }

  // The samples, the format or the marked block changed: the window is
  // marked modified, the frame shows the change and the view is redrawn at
  // once.
  void DocumentChanged();
  // Undo or Redo moved the document's history: the same, except that the
  // window is modified only when the history stands away from where the
  // document was last saved or loaded, or something the history does not
  // hold changed since.
  void HistoryMoved();
  // Loads the file into the document. On failure the document has shown
  // its message and the window is gone (the object deleted): returns false.
  bool LoadFile(const char* path);
  // Saves under `path`, or under the document's name when null (an untitled
  // document asks for one). Returns the document's result.
  SaveResult SaveFile(const char* path);

  // Play the document once / again and again until it is stopped (through
  // the loop fields of its wave header); the device's kPlay code.
  int PlayLoopOff();
  int PlayLoopOn();
  // Records over the document's samples, as one step of the document's
  // undo history; the device's kRecord code.
  int Record();
  uint16_t HasData() const { return Document->HasData(); }

 protected:
  void HandleMessage(TMessage& msg) override;

 private:
  void WMWaveBlock(const MarkedBlock& block);
  // The document stands as it was saved or loaded.
  void MarkUnmodified();
  // The frame and the view show the document's change.
  void ShowChange();

  WaveWindowFrame& Frame;

  std::unique_ptr<TWaveDocument> Document;
  TWaveBox* View;  // a child window object, deleted with this window's object
  std::unique_ptr<TSampleArray> Samples;
  uint16_t Ready = 0;  // set up: frame updates are made from here on
  RECT ViewRect{};     // the client rectangle at the last paint
  uint16_t Modified = 0;
  bool ChangedOutsideHistory = false;  // since the last save or load
};
