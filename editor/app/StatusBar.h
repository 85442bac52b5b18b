// The strip along the bottom of the frame: a row of fixed-width text panes,
// each closed by a separator, followed by a message area that takes the rest
// of the width. Texts are painted in a small variant of the stock variable
// font inside a sunken border.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "BevelFrame.h"
#include "owl/Window.h"

class TStatusBar : public TWindow {
 public:
  static constexpr int kMaxPanes = 10;
  static constexpr int kDefaultHeight = 21;
  static constexpr int kId = 20;  // child window id

  // `height` 0 means the default height.
  TStatusBar(TWindowsObject* parent, int height);

  const char* GetClassName() override { return "VNStatusBar"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void Paint(HDC dc, PAINTSTRUCT& paintInfo) override;

  // Appends a pane of `width` pixels (text null = empty) and repaints at
  // once. Returns false, adding nothing, when the bar already has ten.
  bool AddPane(int width, const char* text, COLORREF colour);
  // Replaces a pane's text (null = empty); an index not below the number of
  // panes addresses the message area. The bar is painted later.
  void SetPaneText(int index, const char* text);
  // The text of a pane, or of the message area as for SetPaneText.
  const std::string& GetPaneText(int index) const;
  int GetPaneCount() const { return PaneCount; }
  // The height the frame reserves for the bar.
  int Height() const { return Attr.H; }

 protected:
  // The window's text is the texts of the panes and of the message area,
  // separated by tabs, so that other programs (screen readers) can read the
  // bar with WM_GETTEXT.
  void HandleMessage(TMessage& msg) override;

 private:
  std::string JoinedTexts() const;

  static constexpr int kMessageArea = kMaxPanes;  // index of the message area's text and colour

  int PaneCount = 0;
  std::array<int, kMaxPanes> PaneWidth{};            // pixels
  std::array<std::string, kMaxPanes + 1> PaneText;   // the last entry is the message area
  std::array<COLORREF, kMaxPanes + 1> PaneColour{};  // text colours; the message area's black
  std::unique_ptr<TBevelFrame> Bevel;                // paints the sunken border
};
