// A document's samples drawn as a waveform inside a sunken border, one
// polyline point per pixel column; dragging with the left button marks a
// block, which the view reports to its parent with WM_WAVEBLOCK.
//
// Used twice: interactive in every wave window, where a marked block is shown
// zoomed over the whole width and marking is refused while zoomed; and not
// interactive as the frame's overview strip, which always shows the whole
// document and its block inverted.
#pragma once

#include <cstdint>
#include <memory>

#include "BevelFrame.h"
#include "WaveDocument.h"
#include "WindowMessages.h"
#include "owl/Window.h"

class TWaveBox : public TBWindow {
 public:
  static constexpr int kId = 21;  // child window id

  // `rect` packs the creation attributes: left and top are the position,
  // right and bottom the width and height. `document` (not owned) may be null.
  TWaveBox(TWindowsObject* parent, const RECT& rect, TWaveDocument* document, bool interactive);

  const char* GetClassName() override { return "VNWaveBox"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void Paint(HDC dc, PAINTSTRUCT& paintInfo) override;
  // A wave window passes on its own activation: after it was deactivated,
  // the first click in the view only activates it.
  void ActivationResponse(bool active, bool iconic) override;

  // Shows another document (or none); the caller repaints.
  void SetDocument(TWaveDocument* document) { Document = document; }
  TWaveDocument* GetDocument() const { return Document; }
  // Whether the view shows only the marked block.
  bool IsZoomed() const { return Zoomed; }

 protected:
  void HandleMessage(TMessage& msg) override;

 private:
  void WMLButtonDown(int x, int y);
  void WMMouseMove(int x, int y);
  void WMLButtonUp(int x);

  // The client rectangle shrunk by the border.
  RECT InnerRect() const;
  // x kept between the inner area's left and right edges.
  int ClampX(int x) const;
  // Number of samples of the document, 0 without one.
  uint32_t SampleCount() const;
  void DrawWaveform(HDC dc, const RECT& inner, int centreY);
  void InvertBlock(HDC dc, const RECT& inner);
  void InvertBand(int fromX, int toX);

  std::unique_ptr<TBevelFrame> Bevel;    // paints the sunken border
  TWaveDocument* Document;               // shown, not owned; null = nothing to show
  RECT Rect{};                           // client rectangle at the last paint
  int LastX = 0, LastY = 0;              // mouse position at the last drag step
  int PressX = 0;                        // x where the button went down
  bool Dragging = false;                 // the mouse is captured for marking
  bool Interactive;                      // a wave window's view, not the overview strip
  bool Zoomed = false;                   // shows only the marked block; marking refused
  uint32_t ZoomLeft = 0, ZoomRight = 0;  // the samples shown when zoomed
  bool ZoomValid = false;                // ZoomLeft and ZoomRight are in use
  bool IgnoreClick = false;              // the next press only activates the window
  bool FirstActivation = true;           // no activation change seen yet
};
