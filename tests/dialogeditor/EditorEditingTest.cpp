// The dialog editor edited with the mouse and keys as a user does: placing
// standard and library controls, selecting with clicks and a frame, moving
// and sizing by dragging and by keys, sizing the dialog by its edge,
// deleting, undoing and redoing with the Edit menu's texts naming the step,
// the grid, the tab order and the status bar. With VORNEL_SHOTS set,
// pictures of a selection with its handles, the grid and the tab order.
#include <set>
#include <sstream>

#include "DialogUser.h"
#include "EditorFixture.h"
#include "StyleNames.h"
#include "WindowPixels.h"
#include "WindowShot.h"

namespace {

using EditorEditing = EditorTest;

// The toolbox is as wide as its longest text needs after the pictures'
// column, and the status bar names the tool under the mouse.
TEST_F(EditorEditing, TheToolboxFitsEveryDescriptionAndNamesTheToolUnderTheMouse)
{
  // A description fits when 34 pixels plus its width in DEFAULT_GUI_FONT stays within the
  // toolbox's client width.
  constexpr int kTextLeft = 34;  // the pictures' column
  std::vector<std::string> descriptions;
  // Standard tools come first, then the library's classes, which must match the toolbox's rows so
  // that row i names descriptions[i].
  for (const StandardTool& tool : StandardTools()) descriptions.push_back(tool.description);
  for (const ToolClass& toolClass : library.Classes()) descriptions.push_back(toolClass.description);
  HWND toolbox = GetDlgItem(editor, kToolboxId);
  RECT client;
  GetClientRect(toolbox, &client);
  // Rows are taken as equal and filling the client area: a client 280 pixels high with 10
  // descriptions gives rows of 28.
  const int rowHeight = client.bottom / static_cast<int>(descriptions.size());
  HDC dc = GetDC(toolbox);
  // Measuring in DEFAULT_GUI_FONT assumes the toolbox draws its text in that font; the old object
  // goes back before the DC is released.
  const auto old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (std::size_t row = 0; row < descriptions.size(); ++row) {
    const std::string& text = descriptions[row];
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    EXPECT_LE(kTextLeft + size.cx, client.right) << text;
    // The mouse moves to the middle of each row at the texts' left edge, and the status bar's part
    // 1 must then name that row's tool.
    const int y = static_cast<int>(row) * rowHeight + rowHeight / 2;
    SendMessage(toolbox, WM_MOUSEMOVE, 0, MAKELPARAM(kTextLeft, y));
    EXPECT_EQ(StatusText(1), text) << "row " << row;
  }
  SelectObject(dc, old);
  ReleaseDC(toolbox, dc);
}

// Each standard tool placed by a click: the statement, the default size and
// the live window's class.
TEST_F(EditorEditing, PlacesEachStandardControlWithItsDefaults)
{
  int row = 0;
  for (const StandardTool& tool : StandardTools()) {
    // Two columns, the static text in the group box.
    const int x = (row % 2 == 1 && row != 3) ? 170 : 8;
    // Rows 18 units apart: row 0 goes to (8, 8), row 1 to (170, 26), row 3 stays at x 8 and lands
    // at (8, 62).
    const int y = 8 + row * 18;
    // Place takes the tool's row in the toolbox, which is its index in StandardTools.
    const int index = Place(row++, x, y);
    ASSERT_GE(index, 0) << tool.description;
    const DialogControl& control = Controls()[index];
    EXPECT_EQ(control.kind, tool.kind) << tool.description;
    EXPECT_EQ(ControlRect(control), (UnitRect{x, y, tool.width, tool.height}))
        << tool.description;
    EXPECT_EQ(control.style.value, DefaultControlStyle(tool.kind)) << tool.description;
    // A tool marked staticId gets id 0xFFFF; every other tool gets a number.
    EXPECT_EQ(control.id.value == 0xFFFF, tool.staticId) << tool.description;
    EXPECT_EQ(Designed().Selection(), std::vector<int>{index}) << tool.description;
    char className[32] = "";
    HWND live = nullptr;
    // Every child of the surface is searched for the tool's class, case-insensitively; any match
    // is enough.
    for (HWND child = GetWindow(surface, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      GetClassName(child, className, sizeof className);
      if (lstrcmpi(className, StandardClassName(tool.kind).c_str()) == 0)
        live = child;
    }
    EXPECT_NE(live, nullptr) << tool.description << " has a live " << StandardClassName(tool.kind);
  }
  EXPECT_EQ(Controls().size(), StandardTools().size());
  UpdateWindow(editor);
  vornel::test::SaveWindowShot(editor, "dialog-editor-standard-controls");
  // The group box lies beneath the static text placed in it.
  char topClass[32] = "";
  // The window found at At(12, 82) must be the static text, not the group box's Button.
  GetClassName(ChildWindowFromPointEx(surface, At(12, 82), CWP_SKIPINVISIBLE), topClass,
               sizeof topClass);
  EXPECT_STREQ(topClass, "Static");
  const std::set<uint16_t> ids = [this] {
    std::set<uint16_t> numbers;
    for (const DialogControl& control : Controls()) {
      if (control.id.value != 0xFFFF) {
        // Every id other than 0xFFFF must be new; a repeat fails here and is not counted.
        EXPECT_TRUE(numbers.insert(control.id.value).second) << control.id.text << " is new";
      }
    }
    return numbers;
  }();
  EXPECT_EQ(ids.size(), 7u) << "each addressed control has its own id";
}

// Each standard tool shows its own picture: the icon's sun is yellow, the
// list box's chosen row navy, the check box's tick black on white.
TEST_F(EditorEditing, TheStandardToolsShowTheirPictures)
{
  constexpr int kRowHeight = 28;
  // A picture's pixel (px, py) in row r lies at (4 + px, 28 r + 2 + py) in the toolbox.
  constexpr POINT kPictureAt = {4, 2};  // the picture's top left in its row
  const struct {
    ControlKind kind;
    POINT pixel;  // in the 24 x 24 picture
    COLORREF colour;
  } cases[] = {
      {ControlKind::Icon, {14, 8}, RGB(255, 255, 0)},
      {ControlKind::ListBox, {3, 8}, RGB(0, 0, 128)},
      {ControlKind::AutoCheckBox, {5, 13}, RGB(0, 0, 0)},
      {ControlKind::AutoCheckBox, {9, 9}, RGB(255, 255, 255)},
  };
  HWND toolbox = GetDlgItem(editor, kToolboxId);
  // UpdateWindow paints the toolbox before its pixels are taken.
  UpdateWindow(toolbox);
  const vornel::test::WindowPixels pixels(toolbox);
  for (const auto& c : cases) {
    const int top = StandardRow(c.kind) * kRowHeight + kPictureAt.y;
    EXPECT_EQ(pixels.At(kPictureAt.x + c.pixel.x, top + c.pixel.y), c.colour)
        << StandardTools()[StandardRow(c.kind)].description;
  }
}

TEST_F(EditorEditing, TheKeyboardFocusGoesToTheDialog)
{
  // The editor hands the keyboard focus on to the designed dialog's surface.
  SetFocus(editor);
  EXPECT_EQ(GetFocus(), surface);
}

TEST_F(EditorEditing, PlacesALibraryControlInTheRectangleDrawnOut)
{
  // A tool is chosen with kChooseClassCommand plus its row; the drag then draws the control from
  // (20, 30) to (120, 44), 100 by 14.
  Command(static_cast<WORD>(kChooseClassCommand + LibraryRow("PercentBar")));
  Drag(At(20, 30), At(120, 44));
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0].className, "PercentBar");
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{20, 30, 100, 14}));
  EXPECT_NE(FindWindowEx(surface, nullptr, "PercentBar", nullptr), nullptr);
  // Placing a control is one undo step named "Add".
  EXPECT_EQ(Designed().UndoName(), "Add");
}

// Three push buttons in a row at x = 10, 70, 130, y = 10, each 50 x 14.
class EditorWithButtons : public EditorTest {
 protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    for (int x : {10, 70, 130}) Place(StandardRow(ControlKind::PushButton), x, 10);
    ASSERT_EQ(Controls().size(), 3u);
  }
  POINT Inside(int control) const
  {
    // The surface point of the control's middle: for the first button, At(35, 17).
    const DialogControl& c = Controls()[control];
    return At(c.x + c.width / 2, c.y + c.height / 2);
  }
};

TEST_F(EditorWithButtons, ClickSelectsShiftOrCtrlClickAddsAndRemovesFrameSelects)
{
  const struct {
    const char* row;
    int control;  // the control clicked in its middle; -1: empty space
    WPARAM keys;
    std::vector<int> selection;
  } cases[] = {
      {"click the first", 0, 0, {0}},
      {"shift-click the third", 2, MK_SHIFT, {0, 2}},
      {"ctrl-click the first", 0, MK_CONTROL, {2}},
      {"click empty space", -1, 0, {}},
  };
  // The cases run in turn on one editor: shift adds the third to {0}, ctrl removes the first, and
  // a click in empty space clears the selection.
  for (const auto& c : cases) {
    Click(c.control >= 0 ? Inside(c.control) : At(100, 150), c.keys);
    EXPECT_EQ(Designed().Selection(), c.selection) << c.row;
  }
  // Buttons 1 (x 70 to 120) and 2 (130 to 180) lie within the frame's x 60 to 200; button 0 (10 to
  // 60) does not.
  Drag(At(60, 4), At(200, 40));
  EXPECT_EQ(Designed().Selection(), (std::vector<int>{1, 2})) << "the frame holds the last two";
  EXPECT_EQ(Designed().UndoName(), "Add") << "selecting is no step";
}

TEST_F(EditorWithButtons, DraggingMovesTheSelectionAsOneStep)
{
  Click(Inside(0));
  Click(Inside(1), MK_SHIFT);
  // From button 1's middle (95, 17) to (103, 33) is 8 right and 16 down, and both selected buttons
  // move by that.
  Drag(Inside(1), At(70 + 25 + 8, 10 + 7 + 16));
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{18, 26, 50, 14}));
  EXPECT_EQ(ControlRect(Controls()[1]), (UnitRect{78, 26, 50, 14}));
  EXPECT_EQ(ControlRect(Controls()[2]), (UnitRect{130, 10, 50, 14})) << "not selected";
  // The status shows the selection's bounds: x 18 to 128 is 110 wide.
  EXPECT_EQ(StatusText(0), "18, 26  110 x 14");
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Move\tCtrl+Z");
  EXPECT_TRUE(MenuEnabled(IDM_EDIT_UNDO));
  EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo\tCtrl+Y");
  EXPECT_FALSE(MenuEnabled(IDM_EDIT_REDO));
  RECT live;
  // The first Button child of the surface is taken as button 0, and its screen rectangle is mapped
  // into the surface's coordinates.
  GetWindowRect(FindWindowEx(surface, nullptr, "Button", nullptr), &live);
  MapWindowPoints(nullptr, surface, reinterpret_cast<POINT*>(&live), 2);
  EXPECT_EQ(live.left, At(18, 26).x) << "the live control follows";

  // Undo restores the place and renames both items: Undo now names the earlier "Add", and Redo
  // names the undone "Move".
  Command(IDM_EDIT_UNDO);
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{10, 10, 50, 14}));
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Add\tCtrl+Z");
  EXPECT_EQ(MenuText(IDM_EDIT_REDO), "&Redo Move\tCtrl+Y");
  EXPECT_TRUE(MenuEnabled(IDM_EDIT_REDO));
  Key('Y', false, true);
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{18, 26, 50, 14})) << "Ctrl+Y redoes";
}

TEST_F(EditorWithButtons, ADragCutShortByLosingTheMouseChangesNothing)
{
  Send(WM_LBUTTONDOWN, Inside(0), MK_LBUTTON);
  Send(WM_MOUSEMOVE, At(100, 100), MK_LBUTTON);
  // Taking the capture away before the button is released cuts the drag short; the control and its
  // live window must go back to (10, 10), and no step is recorded.
  ReleaseCapture();
  Send(WM_LBUTTONUP, At(100, 100));
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{10, 10, 50, 14}));
  EXPECT_EQ(Designed().UndoName(), "Add");
  RECT live;
  GetWindowRect(GetDlgItem(surface, Controls()[0].id.value), &live);
  MapWindowPoints(nullptr, surface, reinterpret_cast<POINT*>(&live), 2);
  EXPECT_EQ(live.left, At(10, 10).x) << "the live control is back in its place";
}

TEST_F(EditorWithButtons, TheHandlesFollowADragInProgress)
{
  // Pressing the first button's middle selects it and puts a handle window at its top left, (10,
  // 10).
  Send(WM_LBUTTONDOWN, At(35, 17), MK_LBUTTON);
  HWND handle = ChildWindowFromPointEx(surface, At(10, 10), CWP_SKIPINVISIBLE);
  char className[32] = "";
  GetClassName(handle, className, sizeof className);
  ASSERT_STREQ(className, "DialogEditorMark");
  Send(WM_MOUSEMOVE, At(55, 27), MK_LBUTTON);
  // After a move of 20 right and 10 down the same handle window is found at (30, 20), before the
  // button is released.
  EXPECT_EQ(ChildWindowFromPointEx(surface, At(30, 20), CWP_SKIPINVISIBLE), handle)
      << "the top left handle moved with the control";
  Send(WM_LBUTTONUP, At(55, 27));
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{30, 20, 50, 14}));
}

TEST_F(EditorWithButtons, AMoveSnapsToTheGridWhenSnapping)
{
  Command(IDM_LAYOUT_SNAPGRID);
  // The command turns snapping on, shown by the menu item's check.
  EXPECT_EQ(GetMenuState(GetMenu(editor), IDM_LAYOUT_SNAPGRID, MF_BYCOMMAND) & MF_CHECKED,
            static_cast<UINT>(MF_CHECKED));
  Drag(Inside(0), At(35 + 7, 17 + 5));
  EXPECT_EQ(ControlRect(Controls()[0]), (UnitRect{16, 16, 50, 14})) << "10 + 7 = 17 and 10 + 5 = 15 "
                                                                  "snap to 16 on a grid of 4";
}

// Each handle of the selected button dragged 8 units right and 8 down.
TEST_F(EditorWithButtons, EachHandleSizesItsEdges)
{
  const struct {
    const char* handle;
    int x, y;  // the handle, dialog units
    UnitRect expected;
  } cases[] = {
      {"left", 70, 17, {78, 10, 42, 14}},         {"top left", 70, 10, {78, 18, 42, 6}},
      {"top", 95, 10, {70, 18, 50, 6}},           {"top right", 120, 10, {70, 18, 58, 6}},
      {"right", 120, 17, {70, 10, 58, 14}},       {"bottom right", 120, 24, {70, 10, 58, 22}},
      {"bottom", 95, 24, {70, 10, 50, 22}},       {"bottom left", 70, 24, {78, 10, 42, 22}},
  };
  for (const auto& c : cases) {
    Click(Inside(1));
    Send(WM_LBUTTONDOWN, At(c.x, c.y), MK_LBUTTON);
    Send(WM_MOUSEMOVE, At(c.x + 8, c.y + 8), MK_LBUTTON);
    std::ostringstream dragged;
    // The status text during the drag must match UnitRect's stream output, so the two formats have
    // to agree.
    dragged << c.expected;
    EXPECT_EQ(StatusText(0), dragged.str()) << c.handle << ": the status bar follows the drag";
    Send(WM_LBUTTONUP, At(c.x + 8, c.y + 8));
    EXPECT_EQ(ControlRect(Controls()[1]), c.expected) << c.handle;
    EXPECT_EQ(Designed().UndoName(), "Size") << c.handle;
    // Each case is undone so that the next one starts again from (70, 10, 50, 14).
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(ControlRect(Controls()[1]), (UnitRect{70, 10, 50, 14})) << c.handle;
  }
}

// The cursor over the dialog shows what a press does there.
TEST_F(EditorWithButtons, TheCursorShowsWhatAPressDoes)
{
  Click(Inside(1));
  const struct {
    const char* row;
    int x, y;  // dialog units
    LPCSTR cursor;
  } cases[] = {
      {"left handle", 70, 17, IDC_SIZEWE},      {"top left handle", 70, 10, IDC_SIZENWSE},
      {"top handle", 95, 10, IDC_SIZENS},       {"top right handle", 120, 10, IDC_SIZENESW},
      {"inside the control", 95, 17, IDC_ARROW}, {"empty space", 100, 150, IDC_ARROW},
  };
  for (const auto& c : cases) {
    POINT screen = At(c.x, c.y);
    ClientToScreen(surface, &screen);
    SetCursorPos(screen.x, screen.y);
    // WM_SETCURSOR is sent directly with HTCLIENT, so the surface picks the cursor for the
    // position just set by SetCursorPos.
    SendMessage(surface, WM_SETCURSOR, reinterpret_cast<WPARAM>(surface),
                MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor)) << c.row;
  }
  // With a standard tool chosen the cursor is a cross, wherever the point is.
  Command(static_cast<WORD>(kChooseClassCommand + StandardRow(ControlKind::EditText)));
  SendMessage(surface, WM_SETCURSOR, reinterpret_cast<WPARAM>(surface),
              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS)) << "placing a standard control";
}

TEST_F(EditorWithButtons, ArrowsMoveCtrlArrowsMoveByTheGridShiftArrowsSize)
{
  Click(Inside(0));
  const struct {
    const char* keys;
    UINT key;
    bool shift, control;
    UnitRect expected;
  } cases[] = {
      {"right", VK_RIGHT, false, false, {11, 10, 50, 14}},
      {"down", VK_DOWN, false, false, {11, 11, 50, 14}},
      {"ctrl+right", VK_RIGHT, false, true, {15, 11, 50, 14}},
      {"ctrl+up", VK_UP, false, true, {15, 7, 50, 14}},
      {"left", VK_LEFT, false, false, {14, 7, 50, 14}},
      {"shift+right", VK_RIGHT, true, false, {14, 7, 51, 14}},
      {"shift+up", VK_UP, true, false, {14, 7, 51, 13}},
  };
  for (const auto& c : cases) {
    Key(c.key, c.shift, c.control);
    EXPECT_EQ(ControlRect(Controls()[0]), c.expected) << c.keys;
  }
  EXPECT_EQ(StatusText(0), "14, 7  51 x 13");
}

TEST_F(EditorWithButtons, EscEndsPlacingAndCtrlASelectsAll)
{
  Command(static_cast<WORD>(kChooseClassCommand + StandardRow(ControlKind::ListBox)));
  // Esc ends placing, so the next click in empty space places nothing and only clears the
  // selection.
  Key(VK_ESCAPE);
  Click(At(100, 150));
  EXPECT_EQ(Controls().size(), 3u) << "the click after Esc places nothing";
  EXPECT_TRUE(Designed().Selection().empty());
  Key('A', false, true);
  EXPECT_EQ(Designed().Selection(), (std::vector<int>{0, 1, 2}));
  // With all selected, the bounds run from x 10 to 180, so 170 wide.
  EXPECT_EQ(StatusText(0), "10, 10  170 x 14");
}

TEST_F(EditorWithButtons, DeleteRemovesTheSelection)
{
  Click(Inside(0));
  // Ctrl adds the third button to the first; Delete then removes both, leaving the one at x 70.
  Click(Inside(2), MK_CONTROL);
  Key(VK_DELETE);
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0].x, 70);
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Delete\tCtrl+Z");
  EXPECT_FALSE(MenuEnabled(IDM_EDIT_DELETE)) << "nothing is selected";
  // The surface's children are counted: one live control, and the handles are gone with the
  // selection.
  int live = 0;
  for (HWND child = GetWindow(surface, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    ++live;
  EXPECT_EQ(live, 1) << "one live control, no handles";
}

TEST_F(EditorWithButtons, TheStatusBarShowsTheSelectionOrTheDialog)
{
  EXPECT_EQ(StatusText(0), "130, 10  50 x 14") << "the last placed is selected";
  Click(Inside(0));
  Click(Inside(1), MK_SHIFT);
  EXPECT_EQ(StatusText(0), "10, 10  110 x 14");
  Click(At(100, 150));
  // With nothing selected the status shows the dialog's own size.
  EXPECT_EQ(StatusText(0), "320 x 200");
}

// The style of one selected control of the library is named by the
// library's own flag function, in the status bar's last part.
TEST_F(EditorEditing, TheStatusBarNamesALibraryControlsStyleAsTheLibraryDoes)
{
  Place(LibraryRow("ZELTNumEdit"), 10, 40);
  // Part 2 of the status bar names the library control's style with the library's own flag names.
  EXPECT_EQ(StatusText(2), "NES_NORMAL | NES_LEFT | NES_ARROWCONTROLS | NES_BORDER");
  Place(StandardRow(ControlKind::PushButton), 10, 80);
  EXPECT_EQ(StatusText(2), "") << "a standard control";
  Command(IDM_EDIT_SELECTALL);
  EXPECT_EQ(StatusText(2), "") << "two controls";
}

TEST_F(EditorWithButtons, TheAlignMenuTakesTheFirstSelectedsEdge)
{
  // The Down keys move the last placed button, which is selected after setup, to y 12;
  // shift-clicking the first then makes that button the first selected, so Align Top moves the
  // first button to 12.
  Key(VK_DOWN);
  Key(VK_DOWN);
  Click(Inside(0), MK_SHIFT);
  EXPECT_TRUE(MenuEnabled(IDM_LAYOUT_ALIGNTOP));
  Command(IDM_LAYOUT_ALIGNTOP);
  EXPECT_EQ(Controls()[0].y, 12);
  EXPECT_EQ(MenuText(IDM_EDIT_UNDO), "&Undo Align\tCtrl+Z");
}

TEST_F(EditorWithButtons, DraggingTheDialogsCornerSizesIt)
{
  RECT frame;
  GetWindowRect(surface, &frame);
  const POINT corner = {frame.right - 2, frame.bottom - 2};
  // A point 2 pixels inside the window's bottom right must hit the corner, while the left edge
  // hits only the border and does not size.
  ASSERT_EQ(SendMessage(surface, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
  ASSERT_EQ(SendMessage(surface, WM_NCHITTEST, 0, MAKELPARAM(frame.left + 1, frame.bottom - 40)),
            HTBORDER)
      << "the left edge does not size";
  SendMessage(surface, WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(corner.x, corner.y));
  // 40 units left and 16 down in pixels, since a unit is baseX / 4 pixels across and baseY / 8
  // down; 320 - 40 = 280 and 200 + 16 = 216.
  POINT to = {corner.x - 40 * baseX / 4, corner.y + 16 * baseY / 8};
  ScreenToClient(surface, &to);
  Send(WM_MOUSEMOVE, to, MK_LBUTTON);
  Send(WM_LBUTTONUP, to);
  EXPECT_EQ(Designed().Dialog().width, 280);
  EXPECT_EQ(Designed().Dialog().height, 216);
  EXPECT_EQ(Designed().UndoName(), "Dialog Size");
  RECT client;
  GetClientRect(surface, &client);
  // The client area must end at the pixels of (280, 216).
  EXPECT_EQ(client.right, At(280, 216).x);
  EXPECT_EQ(client.bottom, At(280, 216).y);
}

TEST_F(EditorWithButtons, TabOrderModeNumbersTheControlsClickedInTurn)
{
  Command(IDM_LAYOUT_TABORDER);
  // In tab-order mode each click at x + 4, y 14 moves that button to the next place in the list,
  // giving the order 130, 10, 70.
  for (int x : {130, 10, 70}) Click(At(x + 4, 14));
  ASSERT_EQ(Controls().size(), 3u);
  EXPECT_EQ(Controls()[0].x, 130);
  EXPECT_EQ(Controls()[1].x, 10);
  EXPECT_EQ(Controls()[2].x, 70);
  EXPECT_EQ(Designed().UndoName(), "Tab Order");
  UpdateWindow(editor);
  vornel::test::SaveWindowShot(editor, "dialog-editor-tab-order");
  Key(VK_ESCAPE);
  // Esc leaves tab-order mode and clears the menu check; clicks then select again.
  EXPECT_EQ(GetMenuState(GetMenu(editor), IDM_LAYOUT_TABORDER, MF_BYCOMMAND) & MF_CHECKED, 0u);
  Click(At(134, 14));
  EXPECT_EQ(Designed().Selection(), std::vector<int>{0}) << "clicks select again";
}

TEST_F(EditorWithButtons, CopyAndPasteThroughTheClipboard)
{
  Click(Inside(0));
  Click(Inside(1), MK_SHIFT);
  Command(IDM_EDIT_COPY);
  ASSERT_TRUE(OpenClipboard(editor));
  HANDLE text = GetClipboardData(CF_TEXT);
  // A missing CF_TEXT handle gives an empty text; otherwise the text is copied while the handle is
  // locked.
  const std::string copied = text ? static_cast<const char*>(GlobalLock(text)) : "";
  if (text)
    GlobalUnlock(text);
  CloseClipboard();
  EXPECT_EQ(copied, Designed().CopySelection()) << "the text of the controls";
  Command(IDM_EDIT_PASTE);
  // Paste adds copies of the two copied buttons and leaves the copies selected; Cut then removes
  // them again as one step.
  ASSERT_EQ(Controls().size(), 5u);
  EXPECT_EQ(Designed().Selection().size(), 2u);
  EXPECT_EQ(Designed().UndoName(), "Paste");
  Command(IDM_EDIT_CUT);
  EXPECT_EQ(Controls().size(), 3u);
  EXPECT_EQ(Designed().UndoName(), "Cut");
}

TEST_F(EditorWithButtons, PicturesOfTheSelectionAndTheGrid)
{
  Command(IDM_LAYOUT_SHOWGRID);
  Click(Inside(1));
  Click(Inside(2), MK_SHIFT);
  UpdateWindow(editor);
  // A handle is a window above the live controls: the first selected's
  // are filled, the others' hollow.
  const POINT topLeft = At(70, 10);
  POINT screen = topLeft;
  ClientToScreen(surface, &screen);
  // At button 1's top left, the topmost visible child must be a handle window, not the button.
  HWND handle = ChildWindowFromPointEx(surface, topLeft, CWP_SKIPINVISIBLE);
  char className[32] = "";
  GetClassName(handle, className, sizeof className);
  EXPECT_STREQ(className, "DialogEditorMark");
  vornel::test::SaveWindowShot(editor, "dialog-editor-selection");
}

}  // namespace
