// Every bitmap and icon the editor carries: present, of its size, and drawn
// in the 16 standard colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "EditorModule.h"

namespace {

using vornel::test::EditorModule;

// A bitmap resource id with the width and height it must have; use only labels failures.
struct Picture {
  int id;
  int width;
  int height;
  const char* use;
};

// Each pressed tool-bar image has the id of its normal image plus 2000, e.g. Open is 1101 and
// 3101. Tool-bar buttons are 26 by 21 pixels and controller buttons 40 by 21.
const Picture kBitmaps[] = {
    {100, 4, 15, "left edge"},
    {101, 15, 3, "top edge"},
    {102, 4, 15, "right edge"},
    {103, 15, 3, "bottom edge"},
    {104, 6, 6, "top left corner"},
    {105, 6, 6, "top right corner"},
    {106, 6, 6, "bottom left corner"},
    {107, 6, 6, "bottom right corner"},
    {150, 4, 20, "pane separator"},
    {1101, 26, 21, "Open"},
    {3101, 26, 21, "Open pressed"},
    {1103, 26, 21, "New"},
    {3103, 26, 21, "New pressed"},
    {1104, 26, 21, "Save"},
    {3104, 26, 21, "Save pressed"},
    {1105, 26, 21, "Play"},
    {3105, 26, 21, "Play pressed"},
    {1106, 26, 21, "Pause"},
    {3106, 26, 21, "Pause pressed"},
    {1107, 26, 21, "Stop"},
    {3107, 26, 21, "Stop pressed"},
    {1108, 26, 21, "Record"},
    {3108, 26, 21, "Record pressed"},
    {1109, 26, 21, "Media Controller"},
    {3109, 26, 21, "Media Controller pressed"},
    {1155, 40, 21, "controller Play"},
    {3155, 40, 21, "controller Play pressed"},
    {1156, 40, 21, "controller Pause"},
    {3156, 40, 21, "controller Pause pressed"},
    {1157, 40, 21, "controller Stop"},
    {3157, 40, 21, "controller Stop pressed"},
    {1158, 40, 21, "controller Record"},
    {3158, 40, 21, "controller Record pressed"},
    {1159, 40, 21, "controller Loop"},
    {3159, 40, 21, "controller Loop pressed"},
    {1102, 110, 80, "About logo"},
    {1503, 200, 180, "splash"},
    {1504, 40, 64, "save question"},
};

// The 16 colours every display of the time could show.
bool IsStandardColour(const RGBQUAD& colour)
{
  const COLORREF standard[] = {
      RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
      RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
      RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  // RGB() rebuilds the palette entry from its three channels and leaves out rgbReserved, so a
  // non-zero reserved byte still matches. The list is searched linearly, so its order does not
  // matter.
  const COLORREF value = RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
  for (COLORREF candidate : standard) {
    if (candidate == value)
      return true;
  }
  return false;
}

// Points into the data of a bitmap resource, which starts with its BITMAPINFOHEADER. Returns null
// when the module has no bitmap with that id. The pointer stays usable while the module is loaded.
const BITMAPINFOHEADER* BitmapHeader(int id)
{
  HRSRC found = FindResourceA(EditorModule(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));  // RT_BITMAP
  if (!found)
    return nullptr;
  return static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(EditorModule(), found)));
}

class PictureTest : public testing::Test {
 protected:
  // Skips each test body when VN2.EXE could not be loaded.
  void SetUp() override { ASSERT_NE(EditorModule(), nullptr); }
};

TEST_F(PictureTest, EveryBitmapHasItsSizeAndSixteenColours)
{
  for (const Picture& picture : kBitmaps) {
    SCOPED_TRACE(std::to_string(picture.id) + " " + picture.use);
    const BITMAPINFOHEADER* header = BitmapHeader(picture.id);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, picture.width);
    // A negative biHeight marks a top-down bitmap, so only the magnitude is compared.
    EXPECT_EQ(std::abs(header->biHeight), picture.height);
    // Four bits per pixel allows at most 16 palette entries.
    EXPECT_EQ(header->biBitCount, 4);
    // The palette follows the header at biSize bytes, so a header larger than BITMAPINFOHEADER is
    // still stepped over correctly.
    const auto* palette = reinterpret_cast<const RGBQUAD*>(
        reinterpret_cast<const BYTE*>(header) + header->biSize);
    // A biClrUsed of 0 means the full palette for the bit count, which is 16 entries at 4 bits. A
    // bitmap with biClrUsed 5 has only its 5 entries checked.
    const DWORD colours = header->biClrUsed ? header->biClrUsed : 16;
    for (DWORD i = 0; i < colours; ++i)
      EXPECT_TRUE(IsStandardColour(palette[i])) << "palette entry " << i;
  }
}

// The tool bar and the kit load them with LoadBitmap.
TEST_F(PictureTest, EveryBitmapLoads)
{
  for (const Picture& picture : kBitmaps) {
    SCOPED_TRACE(std::to_string(picture.id) + " " + picture.use);
    // LoadBitmapA converts the resource into a device-dependent bitmap, the same path the tool bar
    // takes. The loaded bitmap's size must still match the table.
    HBITMAP bitmap = LoadBitmapA(EditorModule(), MAKEINTRESOURCEA(picture.id));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, picture.width);
    EXPECT_EQ(info.bmHeight, picture.height);
    DeleteObject(bitmap);
  }
}

#pragma pack(push, 2)
// One image of an icon group as stored in the resource takes 14 bytes, which is why 2-byte packing
// is in force. Without it the trailing WORD id would be padded to 16 bytes, and every entry after
// the first would be misread.
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
// The group header is three WORDs, followed by count entries packed back to back, which are read
// by index up to count.
struct IconGroup {
  WORD reserved;
  WORD type;
  WORD count;
  IconGroupEntry entries[1];
};
#pragma pack(pop)

TEST_F(PictureTest, EveryIconHasSixteenColourImagesOfBothSizes)
{
  const struct {
    int id;
    const char* use;
  } icons[] = {{101, "frame"}, {102, "wave window"}, {103, "media controller"}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.use);
    // Resource type 14 is an icon group, whose data lists the group's images by size and colour
    // depth.
    HRSRC found = FindResourceA(EditorModule(), MAKEINTRESOURCEA(icon.id), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const IconGroup*>(LockResource(LoadResource(EditorModule(), found)));
    bool large = false;
    bool small = false;
    // Every image in the group must be 4-bit. At least one must be 32 by 32 and one 16 by 16;
    // other sizes are allowed.
    for (WORD i = 0; i < group->count; ++i) {
      const IconGroupEntry& entry = group->entries[i];
      EXPECT_EQ(entry.bitCount, 4) << "image " << i;
      large |= entry.width == 32 && entry.height == 32;
      small |= entry.width == 16 && entry.height == 16;
    }
    EXPECT_TRUE(large);
    EXPECT_TRUE(small);
    // The group must also load through LoadIconA, the ordinary icon path.
    EXPECT_NE(LoadIconA(EditorModule(), MAKEINTRESOURCEA(icon.id)), nullptr);
  }
}

}  // namespace
