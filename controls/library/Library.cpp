// Library-wide values and the dialog-editor helpers of the control library.
#include "Library.h"

#include <cstdlib>

HINSTANCE LibInstance = nullptr;
LoadResourceFn EditorLoadRes = nullptr;

namespace {

constexpr char kDialogEditorClass[] = "rwswnd";
constexpr int kClassNameChars = 81;

// Whether `available` bytes hold the pixel data of a bitmap with this header
// (whose width is positive).
bool DibBitsFit(const BITMAPINFOHEADER& header, SIZE_T available)
{
  if (header.biCompression != BI_RGB)
    return header.biSizeImage <= available;
  const SIZE_T stride = (static_cast<SIZE_T>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
  const SIZE_T rows = static_cast<SIZE_T>(std::abs(static_cast<long long>(header.biHeight)));
  return rows == 0 || stride <= available / rows;
}

// A screen bitmap from a locked packed bitmap of `size` bytes, or 0 when the
// block is not a complete bitmap with a BITMAPINFOHEADER.
HBITMAP BitmapFromPackedDib(const BYTE* block, SIZE_T size)
{
  if (size < sizeof(BITMAPINFOHEADER))
    return nullptr;
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(block);
  if (header->biSize != sizeof(BITMAPINFOHEADER) || header->biWidth <= 0)
    return nullptr;

  SIZE_T colours = DibColorCount(header->biBitCount);
  if (header->biClrUsed != 0)
    colours = LOWORD(header->biClrUsed);
  const SIZE_T bitsOffset = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  if (bitsOffset > size || !DibBitsFit(*header, size - bitsOffset))
    return nullptr;

  HDC screen = GetDC(nullptr);
  if (!screen)
    return nullptr;
  HBITMAP bitmap = CreateDIBitmap(screen, header, CBM_INIT, block + bitsOffset,
                                  reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

bool IsInDialogEditor(HWND window)
{
  HWND top = window;
  for (HWND parent = GetParent(top); parent; parent = GetParent(top))
    top = parent;
  char className[kClassNameChars] = "";
  GetClassName(top, className, kClassNameChars);
  return lstrcmpi(className, kDialogEditorClass) == 0;
}

HINSTANCE CallerInstance()
{
  return GetModuleHandle(nullptr);
}

int DibColorCount(int bitsPerPixel)
{
  switch (bitsPerPixel) {
    case 1: return 2;
    case 3: return 8;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

HBITMAP LoadEditorBitmap(LPCSTR name)
{
  if (!EditorLoadRes)
    return nullptr;
  HGLOBAL block = EditorLoadRes(RT_BITMAP, name);
  if (!block)
    return nullptr;
  HBITMAP bitmap = nullptr;
  if (const auto* data = static_cast<const BYTE*>(GlobalLock(block))) {
    bitmap = BitmapFromPackedDib(data, GlobalSize(block));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return bitmap;
}
