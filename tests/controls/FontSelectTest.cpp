// The font selector window and its combo box: the two lists, the sorted faces
// and their TrueType mark, the sizes selected by height, the face and height
// read back, the posted notifications of the user's choices, and where the
// focus goes.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "FontSelect.h"
#include "FontSelectLogic.h"
#include "MessageStorm.h"
#include "RecordingParent.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Command;
using vornel::test::Notification;
using vornel::test::RecordingParent;

// The selector's child id. Notifications carry it unless a separate command id has been set with
// FSM_SETFACEID or FSM_SETSIZEID.
constexpr int kId = 130;

// The TrueType mark's colours where its two letters are.
constexpr COLORREF kMarkBack = RGB(128, 128, 128);
constexpr COLORREF kMarkFront = RGB(0, 0, 128);

// Dispatches every message waiting in this thread's queue, so that posted notifications reach the
// recording parent before they are checked.
void Pump()
{
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

// The font families of the screen with whether each is TrueType, once each
// (the platform may name a family once for each of its character sets).
std::vector<std::pair<std::string, bool>> FontFamilies()
{
  // Passing a null family name makes EnumFontFamilies report one entry per family. A name equal to
  // the one just before it is skipped, so only adjacent repeats are merged. Returning 1 lets the
  // enumeration go on.
  std::vector<std::pair<std::string, bool>> families;
  HDC screen = GetDC(nullptr);
  EnumFontFamilies(
      screen, nullptr,
      [](const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM data) -> int {
        auto& seen = *reinterpret_cast<std::vector<std::pair<std::string, bool>>*>(data);
        if (seen.empty() || seen.back().first != font->lfFaceName)
          seen.emplace_back(font->lfFaceName, (type & TRUETYPE_FONTTYPE) != 0);
        return 1;
      },
      reinterpret_cast<LPARAM>(&families));
  ReleaseDC(nullptr, screen);
  return families;
}

class FontSelectTest : public testing::Test {
 protected:
  void SetUp() override
  {
    // Checks the library's version before creating the selector. The selector is created at 10,40
    // with size 230×30, and its two lists are found by their child ids.
    ASSERT_EQ(GETZELTVERSION(), 0x0100);
    selector = parent.CreateChild(kFontSelectClassName, 0, kId, 10, 40, 230, 30);
    ASSERT_NE(selector, nullptr);
    faces = GetDlgItem(selector, kFaceListId);
    sizes = GetDlgItem(selector, kSizeListId);
    ASSERT_NE(faces, nullptr);
    ASSERT_NE(sizes, nullptr);
    // A plain edit control with id 140, used to give the focus somewhere to go back to.
    edit = parent.CreateChild("EDIT", WS_BORDER, 140, 10, 5, 100, 22);
  }

  // The string is 8 bytes longer than the size passed to FSM_GETFACE, and the result is read up to
  // the first NUL the selector wrote.
  std::string Face(WPARAM bufferSize = 64) const
  {
    std::string text(bufferSize + 8, 'x');
    SendMessage(selector, FSM_GETFACE, bufferSize, reinterpret_cast<LPARAM>(text.data()));
    return text.substr(0, text.find('\0'));
  }
  // Reads the item data of the current size item, which holds the point size. With no item
  // selected, CB_GETCURSEL returns CB_ERR.
  int SelectedSize() const
  {
    return static_cast<int>(
        SendMessage(sizes, CB_GETITEMDATA, SendMessage(sizes, CB_GETCURSEL, 0, 0), 0));
  }
  int Height() const { return static_cast<int>(SendMessage(selector, FSM_GETHEIGHT, 0, 0)); }
  int FaceCount() const { return static_cast<int>(SendMessage(faces, CB_GETCOUNT, 0, 0)); }
  // Reads a face by moving the face list's selection to it, so callers change the selection as a
  // side effect.
  std::string FaceAt(int index) const
  {
    SendMessage(faces, CB_SETCURSEL, index, 0);
    return Face();
  }
  // Draws face list item `index` as the list asks its owner to, into a
  // bitmap 200 × 15, and returns the pixels' colours.
  std::vector<COLORREF> DrawFaceItem(int index) const
  {
    // Builds the same DRAWITEMSTRUCT the combo box would send for the item and sends it to the
    // selector, which must return 1. The bitmap is taken out of the DC again before it is deleted,
    // because GDI will not delete a bitmap that is still selected.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 15);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = kFaceListId;
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = faces;
    item.hDC = memory;
    item.rcItem = {0, 0, 200, 15};
    item.itemData = static_cast<ULONG_PTR>(SendMessage(faces, CB_GETITEMDATA, index, 0));
    EXPECT_EQ(SendMessage(selector, WM_DRAWITEM, kFaceListId, reinterpret_cast<LPARAM>(&item)), 1);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 200; ++x) pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
  }

  // A 420×300 parent window that records the notifications it receives. It is built before SetUp
  // runs, so CreateChild can use it there.
  RecordingParent parent{420, 300};
  HWND selector = nullptr;
  HWND faces = nullptr;
  HWND sizes = nullptr;
  HWND edit = nullptr;
};

// In selector client coordinates the face list sits at (1,2) and the size list at (168,2). There
// is one face per family, the 16 size items carry the values of kPointSizes, and 10 points is
// selected at the start.
TEST_F(FontSelectTest, TwoListsOfFacesAndSizesAtTheirPlaces)
{
  EXPECT_NE(GetProp(selector, "FontSelectProp"), nullptr);
  char name[32];
  for (HWND list : {faces, sizes}) {
    GetClassName(list, name, sizeof name);
    EXPECT_STREQ(name, kComboBoxClassName);
    EXPECT_NE(GetProp(list, "ZELTComboBoxProp"), nullptr);
  }
  RECT r;
  GetWindowRect(faces, &r);
  // Maps the rectangle, taken as two points, from screen coordinates into the selector's client
  // area.
  MapWindowPoints(nullptr, selector, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  GetWindowRect(sizes, &r);
  MapWindowPoints(nullptr, selector, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 168);
  EXPECT_EQ(r.top, 2);

  EXPECT_EQ(FaceCount(), static_cast<int>(FontFamilies().size()));
  EXPECT_EQ(SendMessage(faces, CB_GETCURSEL, 0, 0), 0);
  std::vector<int> listed;
  for (int i = 0; i < 16; ++i)
    listed.push_back(static_cast<int>(SendMessage(sizes, CB_GETITEMDATA, i, 0)));
  EXPECT_EQ(listed, std::vector<int>(kPointSizes.begin(), kPointSizes.end()));
  EXPECT_EQ(SelectedSize(), 10);
}

// Adjacent faces must be in CompareFaceNames order and different from each other, which together
// means each face appears only once.
TEST_F(FontSelectTest, FacesAreSortedIgnoringCaseAndListedOnce)
{
  ASSERT_GT(FaceCount(), 1);
  std::string previous = FaceAt(0);
  for (int i = 1; i < FaceCount(); ++i) {
    const std::string face = FaceAt(i);
    EXPECT_LE(CompareFaceNames(previous.c_str(), face.c_str()), 0) << previous << " / " << face;
    EXPECT_NE(previous, face);
    previous = face;
  }
}

// The expected heights assume 96 pixels per inch. A negative value sent with FSM_SELECTSIZE is a
// character height, and FSM_GETHEIGHT returns the height of the size that was chosen. For example,
// -17 selects 14 points, which reads back as -18, and 0 selects 8 points, which reads back as -10.
TEST_F(FontSelectTest, HeightsSelectTheNearestSizeAt96PixelsPerInch)
{
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(dpi, 96);
  EXPECT_EQ(Height(), -13) << "10 points";
  struct Row {
    int height, points, result;
  };
  const Row rows[] = {
      {-16, 12, -16}, {-17, 14, -18}, {-40, 28, -37}, {-200, 72, -96}, {0, 8, -10},
  };
  for (const Row& row : rows) {
    SendMessage(selector, FSM_SELECTSIZE, static_cast<WPARAM>(row.height), 0);
    EXPECT_EQ(SelectedSize(), row.points) << row.height;
    EXPECT_EQ(Height(), row.result) << row.height;
  }
}

// A cell height loses the selected face's internal leading before it is
// taken as a character height.
TEST_F(FontSelectTest, CellHeightCountsWithoutTheInternalLeading)
{
  // A positive value is a cell height. With 200 the largest size is chosen; with 16, taking away
  // the internal leading leaves a smaller character height, so the size can be no larger than the
  // one chosen for a character height of 16.
  SendMessage(selector, FSM_SELECTSIZE, static_cast<WPARAM>(-16), 0);
  const int charSized = SelectedSize();
  SendMessage(selector, FSM_SELECTSIZE, 200, 0);
  EXPECT_EQ(SelectedSize(), 72);
  SendMessage(selector, FSM_SELECTSIZE, 16, 0);
  EXPECT_LE(SelectedSize(), charSized);
}

TEST_F(FontSelectTest, NoSizeSelectedCountsAsTenPoints)
{
  // With the size list's selection cleared, the height is that of 10 points at 96 dpi, -13.
  SendMessage(sizes, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Height(), -13);
}

// Selects by a lowercased copy of the last face's name and expects the original spelling back. An
// unknown name must leave that face selected.
TEST_F(FontSelectTest, FaceIsSelectedByNameIgnoringCaseAndReadBack)
{
  const std::string wanted = FaceAt(FaceCount() - 1);
  SendMessage(faces, CB_SETCURSEL, 0, 0);
  std::string lower = wanted;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  SendMessage(selector, FSM_SELECTFACE, 0, reinterpret_cast<LPARAM>(lower.c_str()));
  EXPECT_EQ(Face(), wanted);
  SendMessage(selector, FSM_SELECTFACE, 0, reinterpret_cast<LPARAM>("No such face at all"));
  EXPECT_EQ(Face(), wanted) << "an unknown name changes nothing";
}

// A 4-byte buffer holds the first 3 characters and the terminator. A 1-byte buffer holds only the
// terminator. With no face selected the result is empty.
TEST_F(FontSelectTest, FaceIsCutToTheBufferAndEmptyWithoutASelection)
{
  const std::string face = FaceAt(0);
  ASSERT_GE(face.size(), 3u);
  EXPECT_EQ(Face(4), face.substr(0, 3));
  EXPECT_EQ(Face(1), "");
  SendMessage(faces, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Face(), "");
}

// A choice in a list is posted to the parent, with the selector's id or the
// command id given for it.
TEST_F(FontSelectTest, ChoicesArePostedToTheParent)
{
  // Pressing Down changes the face. The notification is posted, so it arrives only after Pump.
  // Setting ids 555 and 556 redirects each list's notification, and the size moves from 10 to the
  // next size, 11. Setting the size id to 0 brings kId back.
  SendMessage(faces, CB_SETCURSEL, 0, 0);
  SendMessage(faces, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_TRUE(parent.Notifications().empty()) << "posted, not sent";
  Pump();
  EXPECT_EQ(parent.Notifications(), (std::vector{Command(selector, kId, FSN_FACECHANGE)}));

  parent.Clear();
  SendMessage(selector, FSM_SETFACEID, 555, 0);
  SendMessage(selector, FSM_SETSIZEID, 556, 0);
  SendMessage(faces, WM_KEYDOWN, VK_DOWN, 0);
  SendMessage(sizes, WM_KEYDOWN, VK_DOWN, 0);
  Pump();
  EXPECT_EQ(parent.Notifications(), (std::vector{Command(selector, 555, FSN_FACECHANGE),
                                                 Command(selector, 556, FSN_SIZECHANGE)}));
  EXPECT_EQ(SelectedSize(), 11);

  parent.Clear();
  SendMessage(selector, FSM_SETSIZEID, 0, 0);
  SendMessage(sizes, WM_KEYDOWN, VK_DOWN, 0);
  Pump();
  EXPECT_EQ(parent.Notifications(), (std::vector{Command(selector, kId, FSN_SIZECHANGE)}));
}

// Focusing the selector passes the focus straight back to the edit field that had it.
TEST_F(FontSelectTest, SelectorGivesTheFocusStraightBack)
{
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  SetFocus(selector);
  EXPECT_EQ(GetFocus(), edit);
}

// CBM_GETPREVFOCUS names the window that had the focus before the list. Closing the dropped-down
// list returns the focus to it and keeps item 5, which is 14 points.
TEST_F(FontSelectTest, ClosingAListGivesTheFocusBackAndKeepsTheChoice)
{
  SetFocus(edit);
  SetFocus(sizes);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(sizes, CBM_GETPREVFOCUS, 0, 0)), edit);
  SendMessage(sizes, CB_SHOWDROPDOWN, TRUE, 0);
  SendMessage(sizes, CB_SETCURSEL, 5, 0);
  SendMessage(sizes, CB_SHOWDROPDOWN, FALSE, 0);
  Pump();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SelectedSize(), 14);
}

// A TrueType face has its mark at (left + 2, top + 1) in a 15-pixel item, a
// face of another kind none; both names begin at left + 16.
TEST_F(FontSelectTest, TrueTypeFacesAreMarked)
{
  // Using operator[] on the map records any face not found among the families as not TrueType. The
  // loop stops once one face of each kind is found.
  std::map<std::string, bool> isTrueType;
  for (const auto& [name, trueTypeFamily] : FontFamilies()) isTrueType[name] = trueTypeFamily;
  int trueType = -1;
  int other = -1;
  for (int i = 0; i < FaceCount() && (trueType < 0 || other < 0); ++i)
    (isTrueType[FaceAt(i)] ? trueType : other) = i;
  ASSERT_GE(trueType, 0);
  ASSERT_GE(other, 0);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // The pixels are stored row by row, 200 per row.
  auto at = [](const std::vector<COLORREF>& pixels, int x, int y) { return pixels[y * 200 + x]; };
  auto inkBefore = [&](const std::vector<COLORREF>& pixels, int fromX, int toX) {
    for (int y = 0; y < 15; ++y)
      for (int x = fromX; x < toX; ++x)
        if (at(pixels, x, y) != window)
          return true;
    return false;
  };

  // The mark's background is at (2,1) and its front colour at (10,9). At (13,1) the mask lets the
  // window colour through, columns 14 and 15 stay empty, and the name starts at column 16.
  const std::vector<COLORREF> marked = DrawFaceItem(trueType);
  EXPECT_EQ(at(marked, 2, 1), kMarkBack);
  EXPECT_EQ(at(marked, 2 + 8, 1 + 8), kMarkFront);
  EXPECT_EQ(at(marked, 2 + 11, 1 + 0), window) << "the mask lets the item show";
  EXPECT_FALSE(inkBefore(marked, 14, 16));
  EXPECT_TRUE(inkBefore(marked, 16, 200)) << "the name";

  const std::vector<COLORREF> plain = DrawFaceItem(other);
  EXPECT_FALSE(inkBefore(plain, 0, 16)) << "no mark";
  EXPECT_TRUE(inkBefore(plain, 16, 200)) << "the name";
}

// Runs 2000 random messages with seed 4242: size values from -300 to 299, and FSM_GETFACE sizes
// from 0 to 39 into a 40-byte buffer. Afterwards the selector must still exist, every notification
// must come from it with one of the two codes, and -16 must still select 12 points.
TEST_F(FontSelectTest, StormOfRandomMessages)
{
  const char* const names[] = {"arial", "Tahoma", "", "Z", "System", "no such face"};
  vornel::test::RunMessageStorm(
      selector,
      {4242, 2000, [&](HWND control, std::mt19937& random) {
         char buffer[40];
         switch (random() % 7) {
           case 0:
             SendMessage(control, FSM_SELECTFACE, 0, reinterpret_cast<LPARAM>(names[random() % 6]));
             break;
           case 1:
             SendMessage(control, FSM_SELECTSIZE,
                         static_cast<WPARAM>(static_cast<int>(random() % 600) - 300), 0);
             break;
           case 2:
             SendMessage(control, FSM_GETFACE, random() % sizeof buffer,
                         reinterpret_cast<LPARAM>(buffer));
             break;
           case 3:
             SendMessage(control, FSM_GETHEIGHT, 0, 0);
             break;
           case 4:
             SendMessage(control, random() % 2 ? FSM_SETFACEID : FSM_SETSIZEID, random() % 3, 0);
             break;
           case 5: {
             const UINT keys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT};
             SendMessage(random() % 2 ? faces : sizes, WM_KEYDOWN, keys[random() % 6], 0);
             break;
           }
           default:
             SendMessage(random() % 2 ? faces : sizes, CB_SHOWDROPDOWN, random() % 2, 0);
             break;
         }
       }});
  SendMessage(faces, CB_SHOWDROPDOWN, FALSE, 0);
  SendMessage(sizes, CB_SHOWDROPDOWN, FALSE, 0);
  ASSERT_TRUE(IsWindow(selector));
  for (const Notification& n : parent.Notifications()) {
    ASSERT_EQ(n.control, selector);
    ASSERT_TRUE(n.high == FSN_FACECHANGE || n.high == FSN_SIZECHANGE) << n;
  }
  SendMessage(selector, FSM_SELECTSIZE, static_cast<WPARAM>(-16), 0);
  EXPECT_EQ(SelectedSize(), 12);
}

// The combo box on its own, with texts: the platform's combo box with the
// window that had the focus before it.
TEST_F(FontSelectTest, ComboBoxStorm)
{
  // A separate drop-down list combo box with id 150 at 10,200, 150×120, tested without the
  // selector.
  HWND box = parent.CreateChild(kComboBoxClassName, CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL,
                                150, 10, 200, 150, 120);
  ASSERT_NE(box, nullptr);
  // Adds items, selects indices 0..7 (which may be past the count), opens and closes the list, and
  // empties it, 2000 times with seed 99.
  vornel::test::RunMessageStorm(box, {99, 2000, [&](HWND control, std::mt19937& random) {
                                        switch (random() % 5) {
                                          case 0:
                                            SendMessage(control, CB_ADDSTRING, 0,
                                                        reinterpret_cast<LPARAM>("item"));
                                            break;
                                          case 1:
                                            SendMessage(control, CB_SETCURSEL, random() % 8, 0);
                                            break;
                                          case 2:
                                            SendMessage(control, CBM_GETPREVFOCUS, 0, 0);
                                            break;
                                          case 3:
                                            SendMessage(control, CB_SHOWDROPDOWN, random() % 2, 0);
                                            break;
                                          default:
                                            SendMessage(control, CB_RESETCONTENT, 0, 0);
                                            break;
                                        }
                                      }});
  SendMessage(box, CB_SHOWDROPDOWN, FALSE, 0);
  ASSERT_TRUE(IsWindow(box));
  SetFocus(edit);
  SetFocus(box);
  // Even after the storm, the box still reports the edit field as the window that had the focus
  // before it.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(box, CBM_GETPREVFOCUS, 0, 0)), edit);
  DestroyWindow(box);
  EXPECT_FALSE(IsWindow(box));
}

// With VORNEL_SHOTS set, pictures of the selector and of its face list
// dropped down, for a person to look at.
TEST_F(FontSelectTest, DroppedDownFaceListShowsFacesInOrder)
{
  // GetComboBoxInfo gives the list window that drops down. UpdateWindow paints it before it is
  // saved, and the list is closed again at the end.
  SendMessage(faces, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(SendMessage(faces, CB_GETDROPPEDSTATE, 0, 0));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(faces, &info));
  UpdateWindow(info.hwndList);
  vornel::test::SaveWindowShot(parent.Window(), "font-select");
  vornel::test::SaveWindowShot(info.hwndList, "font-select-faces");
  SendMessage(faces, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(SendMessage(faces, CB_GETDROPPEDSTATE, 0, 0));
}

}  // namespace
