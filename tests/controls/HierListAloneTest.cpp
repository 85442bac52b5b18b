// The hierarchical list box apart from the library that ships it: the
// list's code linked into this program, whose allocator fails on demand,
// shows what the list answers when memory runs out; and the library loaded
// from a copy under another name still finds the list's pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "HierList.h"
#include "Library.h"
#include "RecordingParent.h"
#include "TempDir.h"
#include "WindowPixels.h"
#include "Zeltcc.h"

namespace {

using vornel::test::Notification;
using vornel::test::RecordingParent;

// The list's window procedure as linked into this program, registered under
// a class of the program's own.
constexpr char kLinkedClass[] = "LinkedHierList";
constexpr int kId = 140;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A text long enough to live outside the text object itself.
constexpr char kLongText[] = "An item whose text needs a block of its own";

class LinkedHierListTest : public testing::Test {
 public:
  static void SetUpTestSuite()
  {
    LibInstance = GetModuleHandle(nullptr);
    WNDCLASS windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ZELTHIERLISTWINFN;
    windowClass.hInstance = LibInstance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kLinkedClass;
    ASSERT_TRUE(RegisterClass(&windowClass));
  }
  static void TearDownTestSuite() { UnregisterClass(kLinkedClass, GetModuleHandle(nullptr)); }

  void TearDown() override
  {
    vornel::test::StopFailingAllocations();
    if (list)
      DestroyWindow(list);
  }

  LRESULT Add(uint16_t level, uint16_t index)
  {
    HierAddItem add{level, index, {}};
    add.Item.Text = kLongText;
    return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
  }

  uint16_t Root() const { return static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, 0, 0)); }
  uint16_t ChildOf(uint16_t level, int index) const
  {
    return static_cast<uint16_t>(SendMessage(list, HLM_GETCHILD, index, level));
  }

  int ErrSpaceNotes() const
  {
    int notes = 0;
    for (const Notification& n : parent.Notifications())
      notes += n.message == WM_COMMAND && n.control == list && n.high == WORD(LBN_ERRSPACE);
    return notes;
  }

  // What a failed message must leave as it was: the items of each level and
  // the rows.
  std::vector<LRESULT> Shape() const
  {
    const uint16_t root = Root();
    return {SendMessage(list, LB_GETCOUNT, 0, 0),
            SendMessage(list, LB_GETCOUNT, 0, ChildOf(root, 0)),
            SendMessage(list, LB_GETCOUNT, 0, ChildOf(root, 1)),
            SendMessage(list, LB_GETCOUNT, 0, ChildOf(ChildOf(root, 0), 0))};
  }

  RecordingParent parent;
  HWND list = nullptr;
};

// Whatever allocation of a message fails, the parent hears LBN_ERRSPACE,
// the message answers LB_ERRSPACE and the list stays as it was; the same
// message succeeds once memory is there again.
TEST_F(LinkedHierListTest, MessagesThatRunOutOfMemoryAnswerErrSpaceAndChangeNothing)
{
  const struct {
    const char* message;
    std::function<LRESULT(LinkedHierListTest&)> send;
  } cases[] = {
      {"a root item", [](LinkedHierListTest& t) { return t.Add(0, 0); }},
      {"a sub-item in a level of its own",
       [](LinkedHierListTest& t) { return t.Add(t.Root(), 1); }},
      {"a sub-item in a level", [](LinkedHierListTest& t) { return t.Add(t.Root(), 0); }},
      {"removing an item with sub-items",
       [](LinkedHierListTest& t) { return SendMessage(t.list, LB_DELETESTRING, 0, 0); }},
  };
  for (const auto& c : cases) {
    for (int after = 0;; ++after) {
      list = parent.CreateChild(kLinkedClass, WS_VSCROLL | HLBS_SORT, kId, 10, 10, 200, 100);
      ASSERT_NE(list, nullptr);
      Add(0, 0);
      Add(0, 0);
      Add(Root(), 0);
      Add(ChildOf(Root(), 0), 0);
      SendMessage(list, HLM_EXPAND, 0, MAKELPARAM(0, 0));
      const std::vector<LRESULT> before = Shape();
      parent.Clear();
      vornel::test::FailAllocationAfter(after);
      const LRESULT result = c.send(*this);
      vornel::test::StopFailingAllocations();
      if (!vornel::test::AllocationFailed()) {
        EXPECT_GE(result, 0) << c.message;
        EXPECT_EQ(ErrSpaceNotes(), 0) << c.message;
        DestroyWindow(list);
        break;
      }
      EXPECT_EQ(result, LB_ERRSPACE) << c.message << ", allocation " << after;
      EXPECT_EQ(ErrSpaceNotes(), 1) << c.message << ", allocation " << after;
      EXPECT_EQ(Shape(), before) << c.message << ", allocation " << after;
      EXPECT_GE(c.send(*this), 0) << c.message << ", allocation " << after;
      DestroyWindow(list);
    }
  }
  list = nullptr;
}

// A list that cannot have its state at creation is not made.
TEST_F(LinkedHierListTest, CreationThatRunsOutOfMemoryMakesNoList)
{
  vornel::test::FailAllocationAfter(0);
  HWND failed = parent.CreateChild(kLinkedClass, WS_VSCROLL, kId, 10, 10, 200, 100);
  vornel::test::StopFailingAllocations();
  EXPECT_TRUE(vornel::test::AllocationFailed());
  EXPECT_EQ(failed, nullptr);
  list = parent.CreateChild(kLinkedClass, WS_VSCROLL, kId, 10, 10, 200, 100);
  EXPECT_NE(list, nullptr);
}

// The library loads its pictures from its own module, whatever the file is
// called: a copy of it under another name, loaded by a program that has no
// ZELTCC.DLL, still draws the folder pictures.
TEST(RenamedLibrary, TheListDrawsItsPicturesFromTheRenamedLibrary)
{
  ASSERT_EQ(GetModuleHandle("ZELTCC.DLL"), nullptr);
  char self[MAX_PATH] = "";
  GetModuleFileName(nullptr, self, MAX_PATH);
  const vornel::test::TempDir folder;
  const std::string renamed = folder.File("PICTURES.DLL");
  std::filesystem::copy_file(std::filesystem::path(self).parent_path() / "ZELTCC.DLL", renamed);
  HMODULE library = LoadLibrary(renamed.c_str());
  ASSERT_NE(library, nullptr);
  {
    RecordingParent parent;
    HWND list = parent.CreateChild(kHierListClassName, HLBS_FOLDERBITMAPS, kId, 10, 10, 200, 100);
    ASSERT_NE(list, nullptr);
    HierAddItem add{0, 0, {}};
    add.Item.Text = "Page";
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&add));
    HierItemRect row{0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)), 0);
    UpdateWindow(list);
    // The page of an item without sub-items has its outline at (3, 1) of
    // the picture, which sits 4 pixels in and in the middle of the row.
    const int pictureTop = row.Top + (row.Bottom - row.Top - 16) / 2;
    EXPECT_EQ(vornel::test::WindowPixels(list).At(4 + 3, pictureTop + 1), kBlack);
    DestroyWindow(list);
  }
  FreeLibrary(library);
}

}  // namespace
