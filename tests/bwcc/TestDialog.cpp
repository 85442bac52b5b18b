/*
 * Creates a modeless dialog from a resource template, records the WM_COMMAND and WM_DRAWITEM
 * messages its procedure receives, drives it with posted keys and sent mouse messages, and reads
 * its pixels back. The object's address travels as WM_INITDIALOG's lParam into DWLP_USER, where
 * Procedure finds it. Focus, PressKey and Click end with Pump so their effects have happened on
 * return; Take repaints synchronously before Snapshot copies the client area for PatternAt and
 * CountColour to compare.
 */
#include "TestDialog.h"

namespace bwcc_test {

namespace {

// The 8 x 8 background pattern of the kit (platform/bwcc/images/pattern.xpm):
// light grey with a white and a grey pixel twice per tile.
constexpr char kPattern[8][9] = {
    "........", ".w......", "..g.....", "........",
    "........", ".....w..", "......g.", "........",
};

LPARAM KeyFlags(UINT key, bool up)
{
  const LPARAM scanCode = MapVirtualKey(key, MAPVK_VK_TO_VSC);
  // Bit 0 is a repeat count of 1 and bits 16 to 23 hold the scan code; a release also sets bit 30
  // (the key was down) and bit 31 (it is being released).
  return 1 | scanCode << 16 | (up ? (1 << 30 | 1u << 31) : 0);
}

}  // namespace

Snapshot::Snapshot(HWND window)
{
  RECT client;
  GetClientRect(window, &client);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height; the
  // negative biHeight below makes the rows top-down.
  width_ = client.right;
  height_ = client.bottom;
  pixels_.resize(static_cast<size_t>(width_) * height_);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC windowDc = GetDC(window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width_, height_);
  HGDIOBJ old = SelectObject(memoryDc, bitmap);
  BitBlt(memoryDc, 0, 0, width_, height_, windowDc, 0, 0, SRCCOPY);
  // The bitmap is taken out of the memory DC before GetDIBits reads it, as GetDIBits requires.
  SelectObject(memoryDc, old);
  GetDIBits(memoryDc, bitmap, 0, height_, pixels_.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memoryDc);
  ReleaseDC(window, windowDc);
}

COLORREF Snapshot::At(int x, int y) const
{
  // Points off the snapshot give CLR_INVALID, which equals none of the kit's colours, so probes at
  // an edge fail a comparison instead of reading outside the vector.
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return CLR_INVALID;
  const RGBQUAD& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
  return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

COLORREF PatternAt(int x, int y)
{
  // The pattern repeats every 8 pixels in both directions from the client area's origin.
  switch (kPattern[y % 8][x % 8]) {
    case 'w':
      return kHighlight;
    case 'g':
      return kShadow;
    default:
      return kFace;
  }
}

int CountColour(const Snapshot& shown, const RECT& area, COLORREF colour)
{
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x)
      count += shown.At(x, y) == colour;
  }
  return count;
}

TestDialog::TestDialog(int templateId)
{
  window_ = CreateDialogParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(templateId), nullptr,
                              Procedure, reinterpret_cast<LPARAM>(this));
  Pump();
}

TestDialog::~TestDialog()
{
  if (window_)
    DestroyWindow(window_);
  Pump();
}

INT_PTR CALLBACK TestDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  // Messages that arrive before WM_INITDIALOG find no pointer yet and get the default handling.
  auto* self = reinterpret_cast<TestDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
  if (!self)
    return FALSE;
  switch (message) {
    case WM_COMMAND:
      self->notifications_.push_back(
          {LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
      return TRUE;
    case WM_DRAWITEM:
      self->drawnItems_.push_back(static_cast<int>(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void TestDialog::Focus(int id)
{
  // A TRUE lParam makes wParam the handle of the control to receive the focus.
  SendMessage(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
  Pump();
}

void TestDialog::PressKey(UINT key)
{
  HWND focus = GetFocus();
  // Posting rather than sending lets Pump route both messages through IsDialogMessage, as a real
  // loop would; both go to the window that had the focus before either was handled.
  PostMessage(focus, WM_KEYDOWN, key, KeyFlags(key, false));
  PostMessage(focus, WM_KEYUP, key, KeyFlags(key, true));
  Pump();
}

void TestDialog::Click(int id, POINT down, POINT up)
{
  // Sent straight to the control in its client coordinates, so no window over it intercepts the
  // press; the move puts the pointer at up before the release.
  SendMessage(Item(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  SendMessage(Item(id), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(up.x, up.y));
  SendMessage(Item(id), WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  Pump();
}

void TestDialog::Click(int id)
{
  RECT client;
  GetClientRect(Item(id), &client);
  const POINT middle{client.right / 2, client.bottom / 2};
  Click(id, middle, middle);
}

void TestDialog::Pump()
{
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessage(window_, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
}

Snapshot TestDialog::Take()
{
  // RDW_UPDATENOW paints the dialog and all its children before returning, so the snapshot shows
  // the current state.
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return Snapshot(window_);
}

COLORREF TestDialog::Pixel(int id, int x, int y)
{
  POINT point{x, y};
  // Id 0 skips the mapping, leaving the point in the dialog's own client coordinates.
  if (id)
    MapWindowPoints(Item(id), window_, &point, 1);
  return Take().At(point.x, point.y);
}

RECT TestDialog::ItemRect(int id) const
{
  RECT rect;
  GetClientRect(Item(id), &rect);
  MapWindowPoints(Item(id), window_, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace bwcc_test
