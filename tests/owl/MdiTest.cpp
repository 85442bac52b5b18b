// The MDI frame with its client and two children: placement, activation,
// the Window commands and closing.
#include <gtest/gtest.h>

#include "OwlFixtures.h"

namespace {

using owltest::TestApp;
using owltest::TestChild;
using owltest::TestFrame;

// Each test starts with the frame as the application's main window and two 200 by 150 children,
// first and second, in that order; the deletion flags are set by the children's destructors.
class MdiTest : public testing::Test {
 protected:
  void SetUp() override
  {
    // The frame is handed to the application, and TestApp's destructor deletes MainWindow along
    // with the children it owns, so the tests never delete these objects themselves.
    frame = new TestFrame;
    app.MainWindow = app.MakeWindow(frame);
    ASSERT_NE(app.MainWindow, nullptr);
    // The order matters: second is opened last, so it becomes the active child, and first records
    // an activation followed by a deactivation.
    first = OpenChild("first", &firstDeleted);
    second = OpenChild("second", &secondDeleted);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
  }

  // The deleted flag, if one is given, is set to true when the child object is destroyed.
  TestChild* OpenChild(const char* title, bool* deleted)
  {
    auto* child = new TestChild(frame, title, deleted);
    child->Attr.W = 200;
    child->Attr.H = 150;
    // MakeWindow hands back nullptr when creation fails, and the cast keeps that nullptr, which
    // the ASSERTs in SetUp catch.
    return static_cast<TestChild*>(app.MakeWindow(child));
  }

  HWND Client() const { return frame->ClientWnd->HWindow; }

  // The MDI client arranges only visible children. (Showing a top-level
  // window is slow under Wine without a window manager, so only the tests
  // that need it do.)
  void ShowFrame() { frame->Show(SW_SHOW); }

  // The child's window rectangle in client coordinates.
  RECT RectOf(TWindowsObject* child) const
  {
    RECT rect;
    GetWindowRect(child->HWindow, &rect);
    // The two points of the rectangle, top-left and bottom-right, are mapped from screen
    // coordinates into the MDI client's coordinates, so they can be compared directly with Attr.X
    // and Attr.Y.
    MapWindowPoints(nullptr, Client(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // The id goes in the low word and notification code 0 in the high word, with no control, the way
  // a menu sends a command.
  void Command(int id) { SendMessage(frame->HWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

  TestApp app;
  TestFrame* frame = nullptr;
  TestChild* first = nullptr;
  TestChild* second = nullptr;
  bool firstDeleted = false;
  bool secondDeleted = false;
};

// IntersectRect returns zero when the intersection is empty, so rectangles that only touch along
// an edge do not count as overlapping.
bool Overlap(const RECT& a, const RECT& b)
{
  RECT common;
  return IntersectRect(&common, &a, &b) != 0;
}

TEST_F(MdiTest, ClientIsAChildOfTheFrameAndChildrenAreMDIChildrenOfTheClient)
{
  EXPECT_STRCASEEQ(owltest::ClassOf(Client()).c_str(), "MDICLIENT");
  EXPECT_EQ(GetParent(Client()), frame->HWindow);
  for (TWindowsObject* child : {first, second}) {
    EXPECT_EQ(GetParent(child->HWindow), Client());
    EXPECT_TRUE(GetWindowLongPtr(child->HWindow, GWL_EXSTYLE) & WS_EX_MDICHILD);
  }
  // MDIChildren lists the children in the order they were created.
  EXPECT_EQ(frame->MDIChildren(), (std::vector<TWindowsObject*>{first, second}));
}

// A window with WS_CHILD is parented to the frame window itself, not to the client, and it stays
// out of MDIChildren.
TEST_F(MdiTest, WindowWithChildStyleIsAPlainChildOfTheFrame)
{
  auto* bar = new TWindow(frame, "bar");
  bar->Attr.Style = WS_CHILD | WS_VISIBLE;
  bar->Attr.W = 100;
  bar->Attr.H = 20;
  ASSERT_NE(app.MakeWindow(bar), nullptr);
  EXPECT_EQ(GetParent(bar->HWindow), frame->HWindow);
  EXPECT_EQ(frame->MDIChildren(), (std::vector<TWindowsObject*>{first, second}));
}

TEST_F(MdiTest, ChildIsPlacedByItsAttributesInTheClient)
{
  auto* placed = new TestChild(frame, "placed");
  placed->Attr.X = 100;
  placed->Attr.Y = 50;
  ASSERT_NE(app.MakeWindow(placed), nullptr);
  const RECT rect = RectOf(placed);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 50);
}

TEST_F(MdiTest, NewestChildIsActiveAndActivationIsReported)
{
  EXPECT_EQ(frame->GetActiveChild(), second);
  // first was activated when it opened and then deactivated when second opened.
  EXPECT_EQ(first->Activations, (std::vector<bool>{true, false}));
  EXPECT_EQ(second->Activations, std::vector<bool>{true});

  // The wParam of WM_MDIACTIVATE is the child window to activate.
  SendMessage(Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->HWindow), 0);

  EXPECT_EQ(frame->GetActiveChild(), first);
  EXPECT_EQ(first->Activations.back(), true);
  EXPECT_EQ(second->Activations.back(), false);
}

TEST_F(MdiTest, CascadeStaggersTheChildrenAndTileSetsThemSideBySide)
{
  // Cascade and tile arrange only visible children, so the frame must be shown first.
  ShowFrame();
  Command(CM_CASCADECHILDREN);
  RECT a = RectOf(first), b = RectOf(second);
  EXPECT_NE(a.left, b.left);
  EXPECT_NE(a.top, b.top);
  EXPECT_TRUE(Overlap(a, b));

  Command(CM_TILECHILDREN);
  a = RectOf(first);
  b = RectOf(second);
  RECT client;
  GetClientRect(Client(), &client);
  EXPECT_FALSE(Overlap(a, b));
  RECT inside;
  for (const RECT& rect : {a, b}) {
    // The union equals the client rectangle only when the child's rectangle lies wholly inside it.
    UnionRect(&inside, &rect, &client);
    EXPECT_TRUE(EqualRect(&inside, &client)) << "a tiled child reaches outside the client";
  }
}

TEST_F(MdiTest, ArrangeIconsLinesUpTheMinimisedChildren)
{
  ShowFrame();
  ShowWindow(first->HWindow, SW_MINIMIZE);
  ShowWindow(second->HWindow, SW_MINIMIZE);
  // Moving first to y 10 takes it out of line, so the test only passes if ArrangeIcons actually
  // moves the icons, both into one row and lower than 10.
  SetWindowPos(first->HWindow, nullptr, 150, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  Command(CM_ARRANGEICONS);

  const RECT a = RectOf(first), b = RectOf(second);
  EXPECT_EQ(a.top, b.top) << "the icons are not in one row";
  EXPECT_GT(a.top, 10);
}

TEST_F(MdiTest, CloseAllClosesNoneWhenOneChildRefuses)
{
  // Close All asks every child before it closes any. Both are asked once, and neither is closed or
  // deleted.
  second->AllowClose = false;

  Command(CM_CLOSECHILDREN);

  EXPECT_EQ(first->CloseAsked, 1);
  EXPECT_EQ(second->CloseAsked, 1);
  EXPECT_FALSE(firstDeleted);
  EXPECT_FALSE(secondDeleted);
  EXPECT_TRUE(IsWindow(first->HWindow));
  EXPECT_TRUE(IsWindow(second->HWindow));
}

TEST_F(MdiTest, CloseAllClosesEveryChildWhenAllAgree)
{
  // The handles are saved first, because the objects are deleted when their windows close.
  HWND windows[] = {first->HWindow, second->HWindow};

  Command(CM_CLOSECHILDREN);

  EXPECT_TRUE(firstDeleted);
  EXPECT_TRUE(secondDeleted);
  EXPECT_FALSE(IsWindow(windows[0]));
  EXPECT_FALSE(IsWindow(windows[1]));
  EXPECT_TRUE(frame->MDIChildren().empty());
  EXPECT_EQ(frame->GetActiveChild(), nullptr);
}

TEST_F(MdiTest, ClosingAChildAsksOnlyThatChild)
{
  HWND window = first->HWindow;
  first->AllowClose = false;
  // The refused WM_CLOSE leaves the window in place; the second one, now allowed, destroys it and
  // deletes the object.
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));

  first->AllowClose = true;
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(firstDeleted);
  // Closing one child never asks its sibling.
  EXPECT_EQ(second->CloseAsked, 0);
  EXPECT_EQ(frame->MDIChildren(), std::vector<TWindowsObject*>{second});
}

TEST_F(MdiTest, FrameRefusesToCloseWhileAChildRefuses)
{
  HWND frameWindow = frame->HWindow;
  // Closing the frame asks its MDI children, and a single refusal keeps the frame open.
  second->AllowClose = false;

  SendMessage(frameWindow, WM_CLOSE, 0, 0);

  EXPECT_TRUE(IsWindow(frameWindow));
  EXPECT_EQ(second->CloseAsked, 1);
  EXPECT_FALSE(secondDeleted);

  second->AllowClose = true;
  SendMessage(frameWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(frameWindow));
  // The objects live until the application deletes the main window.
  EXPECT_FALSE(firstDeleted);
  // HWindow is cleared when the window is destroyed, even though the object itself is still alive.
  EXPECT_EQ(first->HWindow, nullptr);
}

}  // namespace
