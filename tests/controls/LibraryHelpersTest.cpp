// The helpers the controls share: the dialog-editor test, the caller's
// module, colour table sizes and bitmaps fetched from the dialog editor.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Library.h"
#include "WindowPixels.h"

namespace {

using vornel::test::BitmapPixels;

// Registers a class under the given name with the default window procedure and opens a 200 by 200
// top-level window of it, so each row of a test decides the class of its top window.
HWND CreateTopWindow(const char* className)
{
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = GetModuleHandle(nullptr);
  wc.lpszClassName = className;
  RegisterClass(&wc);
  return CreateWindow(className, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                      wc.hInstance, nullptr);
}

// A small hidden STATIC child, used only to put windows below a top-level one.
HWND CreateChildOf(HWND parent)
{
  return CreateWindow("STATIC", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

// The name must match without regard to case and only at full length, and the answer must be the
// same when asked of the top window itself as when asked of a window two levels below it.
TEST(IsInDialogEditorTest, TopLevelClassDecides)
{
  struct Row {
    const char* topClass;
    bool inEditor;
  };
  const Row rows[] = {
      {"RWSWND", true},      {"rwswnd", true},     {"RwsWnd", true},
      {"RWSWNDX", false},    {"RWSWN", false},     {"OrdinaryFrame", false},
  };
  for (const Row& row : rows) {
    HWND top = CreateTopWindow(row.topClass);
    ASSERT_NE(top, nullptr) << row.topClass;
    HWND child = CreateChildOf(top);
    HWND grandchild = CreateChildOf(child);
    EXPECT_EQ(IsInDialogEditor(grandchild), row.inEditor) << row.topClass;
    EXPECT_EQ(IsInDialogEditor(top), row.inEditor) << row.topClass << " itself";
    // Destroying the top window also destroys its children. The class is unregistered because
    // class names compare without regard to case, so the next row's "rwswnd" could not be
    // registered while "RWSWND" still existed.
    DestroyWindow(top);
    UnregisterClass(row.topClass, GetModuleHandle(nullptr));
  }
}

TEST(CallerInstanceTest, IsTheRunningProgram)
{
  EXPECT_EQ(CallerInstance(), GetModuleHandle(nullptr));
}

// The table expects 2 to the power of the depth for 1, 3, 4 and 8 bits, and no table entries for
// 2, 16, 24, 32 or 0 bits.
TEST(DibColorCountTest, EntriesPerDepth)
{
  const std::pair<int, int> rows[] = {{1, 2}, {2, 0}, {3, 8}, {4, 16}, {8, 256},
                                      {16, 0}, {24, 0}, {32, 0}, {0, 0}};
  for (const auto& [bits, colours] : rows)
    EXPECT_EQ(DibColorCount(bits), colours) << bits << " bits";
}

// A packed bitmap as the dialog editor hands it over: header, colour table,
// bits, optionally cut short.
struct PackedDib {
  BITMAPINFOHEADER header{};
  std::vector<RGBQUAD> colours;
  std::vector<BYTE> bits;
  size_t cutBytes = 0;  // bytes left off the end of the block

  // Lays out the whole image in a vector first and then copies only its first size bytes into the
  // movable block, so a cut block ends cutBytes early. Example: a 2 by 2 24-bit bitmap with 16
  // bytes of bits and cutBytes 1 gives 40 + 0 + 16 - 1 = 55 bytes.
  HGLOBAL ToBlock() const
  {
    const size_t size = sizeof header + colours.size() * sizeof(RGBQUAD) + bits.size() - cutBytes;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::vector<BYTE> data(sizeof header + colours.size() * sizeof(RGBQUAD) + bits.size());
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(data.data() + sizeof header, colours.data(), colours.size() * sizeof(RGBQUAD));
    std::memcpy(data.data() + sizeof header + colours.size() * sizeof(RGBQUAD), bits.data(),
                bits.size());
    std::memcpy(GlobalLock(block), data.data(), size);
    GlobalUnlock(block);
    return block;
  }
};

// Two rows of two pixels with a positive height, so the first row in the bits is the bottom one;
// callers fill in the colour table and the bits.
PackedDib TwoByTwo(WORD bitCount)
{
  PackedDib dib;
  dib.header.biSize = sizeof(BITMAPINFOHEADER);
  dib.header.biWidth = 2;
  dib.header.biHeight = 2;  // bottom-up
  dib.header.biPlanes = 1;
  dib.header.biBitCount = bitCount;
  dib.header.biCompression = BI_RGB;
  return dib;
}

// What the fake dialog editor hands out, and what it was asked for.
struct FakeEditor {
  // Static because LoadResource is handed over as a plain function pointer with no context of its
  // own.
  static inline const PackedDib* dib = nullptr;
  static inline std::vector<std::pair<LPCSTR, LPCSTR>> requests;

  // Each call records the request and, when a bitmap is set, returns a fresh block holding it.
  static HGLOBAL WINAPI LoadResource(LPCSTR type, LPCSTR name)
  {
    requests.emplace_back(type, name);
    return dib ? dib->ToBlock() : nullptr;
  }
};

class LoadEditorBitmapTest : public testing::Test {
 protected:
  // The fake's statics outlive a test, so each test starts with no bitmap and no recorded
  // requests.
  void SetUp() override
  {
    FakeEditor::dib = nullptr;
    FakeEditor::requests.clear();
    EditorLoadRes = FakeEditor::LoadResource;
  }
  // Leaves the library with no editor for whatever runs after this fixture.
  void TearDown() override { EditorLoadRes = nullptr; }

  // The colours of the bitmap made of `dib`, top row first; empty for no bitmap.
  static std::vector<COLORREF> Load(const PackedDib& dib)
  {
    FakeEditor::dib = &dib;
    HBITMAP bitmap = LoadEditorBitmap(MAKEINTRESOURCE(1050));
    if (!bitmap)
      return {};
    BitmapPixels pixels(bitmap);
    DeleteObject(bitmap);
    return {pixels.At(0, 0), pixels.At(1, 0), pixels.At(0, 1), pixels.At(1, 1)};
  }
};

TEST_F(LoadEditorBitmapTest, WithoutTheEditorThereIsNoBitmap)
{
  // Overrides the fake that SetUp installed.
  EditorLoadRes = nullptr;
  EXPECT_EQ(LoadEditorBitmap(MAKEINTRESOURCE(1050)), nullptr);
}

TEST_F(LoadEditorBitmapTest, AsksForTheBitmapByItsName)
{
  // The fake has no bitmap, yet the request is still recorded.
  EXPECT_EQ(LoadEditorBitmap(MAKEINTRESOURCE(1050)), nullptr);  // the editor has none
  ASSERT_EQ(FakeEditor::requests.size(), 1u);
  EXPECT_EQ(FakeEditor::requests[0].first, RT_BITMAP);
  EXPECT_EQ(FakeEditor::requests[0].second, MAKEINTRESOURCE(1050));
}

TEST_F(LoadEditorBitmapTest, FourBitBitmapWithItsColourTable)
{
  PackedDib dib = TwoByTwo(4);
  dib.colours.resize(16);
  dib.colours[1] = {0, 0, 255, 0};  // red (blue, green, red order)
  dib.colours[2] = {255, 0, 0, 0};  // blue
  // Each row is padded to four bytes. The high nibble is the left pixel, so 0x12 is red then blue.
  dib.bits = {0x12, 0, 0, 0, 0x21, 0, 0, 0};  // bottom row red, blue; top row blue, red
  EXPECT_EQ(Load(dib), (std::vector<COLORREF>{RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 0, 0),
                                              RGB(0, 0, 255)}));
}

TEST_F(LoadEditorBitmapTest, ColoursUsedShortensTheTable)
{
  PackedDib dib = TwoByTwo(8);
  // With two colours used, the table is 8 bytes and the bits start 48 bytes into the block, not
  // after 256 entries. The bottom row indexes 1, 0 and the top row indexes 0, 1.
  dib.header.biClrUsed = 2;
  dib.colours = {{0, 255, 0, 0}, {255, 255, 255, 0}};  // green, white
  dib.bits = {1, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(Load(dib), (std::vector<COLORREF>{RGB(0, 255, 0), RGB(255, 255, 255),
                                              RGB(255, 255, 255), RGB(0, 255, 0)}));
}

TEST_F(LoadEditorBitmapTest, TrueColourBitsFollowTheHeader)
{
  PackedDib dib = TwoByTwo(24);
  // Pixels are stored blue, green, red; two 3-byte pixels make 6 bytes, padded to 8 per row.
  dib.bits = {0, 0, 255, 255, 0, 0, 0, 0,  // bottom row: red, blue, padding
              0, 255, 0, 0, 0, 0, 0, 0};   // top row: green, black, padding
  EXPECT_EQ(Load(dib), (std::vector<COLORREF>{RGB(0, 255, 0), RGB(0, 0, 0), RGB(255, 0, 0),
                                              RGB(0, 0, 255)}));
}

TEST_F(LoadEditorBitmapTest, OnlyTheFortyByteHeaderIsAccepted)
{
  PackedDib dib = TwoByTwo(24);
  // Only the header size differs from a valid 24-bit bitmap.
  dib.header.biSize = 12;
  dib.bits.resize(16);
  EXPECT_TRUE(Load(dib).empty());
}

TEST_F(LoadEditorBitmapTest, BlockCutShortIsRefused)
{
  PackedDib dib = TwoByTwo(24);
  dib.bits.resize(16);
  // 40 + 16 - 1 = 55 bytes, one short of the two 8-byte rows.
  dib.cutBytes = 1;
  EXPECT_TRUE(Load(dib).empty()) << "the bits end past the block";

  PackedDib table = TwoByTwo(8);
  table.colours.resize(256);
  table.bits.resize(8);
  // The block is 40 + 1024 + 8 - 12 = 1060 bytes, while the 256-entry table alone ends at byte
  // 1064.
  table.cutBytes = 8 + 4;
  EXPECT_TRUE(Load(table).empty()) << "the colour table ends past the block";
}

}  // namespace
