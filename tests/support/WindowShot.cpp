/*
 * Saves a whole window as a 24-bit bottom-up BMP file when VORNEL_SHOTS names a folder. It copies
 * the window through WindowPixels, repacks each pixel as blue, green, red, and writes the file
 * header, the info header and the rows in that order.
 */
#include "WindowShot.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "WindowPixels.h"

namespace vornel::test {

void SaveWindowShot(HWND window, const std::string& name)
{
  const char* folder = std::getenv("VORNEL_SHOTS");
  if (!folder)
    return;
  // A window that has just appeared may not have painted all of itself.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const WindowPixels pixels(window, WindowPixels::Area::Whole);
  const int width = pixels.Width();
  const int height = pixels.Height();

  // Rows from the bottom up, blue-green-red, each padded to 4 bytes.
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<char> bits(static_cast<size_t>(stride) * height);
  for (int y = 0; y < height; ++y) {
    // Screen row y goes to stored row height-1-y, because a positive biHeight means the bottom row
    // is stored first.
    char* row = bits.data() + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = pixels.At(x, y);
      row[3 * x] = static_cast<char>(GetBValue(colour));
      row[3 * x + 1] = static_cast<char>(GetGValue(colour));
      row[3 * x + 2] = static_cast<char>(GetRValue(colour));
    }
  }
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // The rows follow straight after the 14-byte file header and the 40-byte info header, at offset
  // 54.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(bits.size());
  std::ofstream out(std::string(folder) + "/" + name + ".bmp", std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(bits.data(), static_cast<std::streamsize>(bits.size()));
}

}  // namespace vornel::test
