// Window objects: binding to their windows, classes registered on demand,
// set-up, painting, commands, closing and deletion.
#include <gtest/gtest.h>

#include <algorithm>

#include "OwlFixtures.h"
#include "owl/Controls.h"
#include "WinWait.h"

namespace {

using owltest::ClassOf;
using owltest::Command;
using owltest::TestApp;
using owltest::TestChild;
using vornel::test::PumpUntil;

// A top-level window that records the messages it receives and what it saw
// during creation.
class Probe : public TWindow {
 public:
  // Every Probe is created at 10,10 with a size of 200 by 150.
  explicit Probe(TWindowsObject* parent = nullptr, bool* deleted = nullptr)
      : TWindow(parent, "Probe"), deleted_(deleted)
  {
    Attr.X = 10;
    Attr.Y = 10;
    Attr.W = 200;
    Attr.H = 150;
  }
  ~Probe() override
  {
    if (deleted_)
      *deleted_ = true;
  }
  // Its own class name makes the layer register a class from GetWindowClass, and the test checks
  // the cross cursor and grey brush set there.
  const char* GetClassName() override { return "OwlTestProbe"; }
  void GetWindowClass(WNDCLASS& windowClass) override
  {
    TWindow::GetWindowClass(windowClass);
    windowClass.hCursor = LoadCursor(nullptr, IDC_CROSS);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  }
  void SetupWindow() override
  {
    TWindow::SetupWindow();
    ++SetupCalls;
    // This records, for each child in order, whether its window already existed when the parent's
    // set-up ran.
    for (TWindowsObject* child : Children())
      ChildrenExistedAtSetup.push_back(child->HWindow != nullptr);
  }
  // Only whether a device context arrived is recorded.
  void Paint(HDC dc, PAINTSTRUCT&) override { PaintedWithContext = dc != nullptr; }
  bool CanClose() override
  {
    ++CloseAsked;
    // The base class is not asked, so a Probe never asks its children.
    return AllowClose;
  }

  std::vector<UINT> Messages;
  std::vector<Command> Commands;
  std::vector<bool> ChildrenExistedAtSetup;
  int SetupCalls = 0;
  int CloseAsked = 0;
  bool AllowClose = true;
  bool PaintedWithContext = false;

 protected:
  void HandleMessage(TMessage& msg) override
  {
    // Each message is recorded before the base class handles it, so the messages sent during
    // creation are captured too.
    Messages.push_back(msg.Message);
    TWindow::HandleMessage(msg);
  }
  void HandleCommand(int id, TMessage& msg) override
  {
    Commands.push_back({id, HIWORD(msg.WParam), msg.LParam});
    TWindow::HandleCommand(id, msg);
  }

 private:
  bool* deleted_;
};

bool Contains(const std::vector<UINT>& messages, UINT message)
{
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

TEST(WindowTest, ObjectIsBoundFromTheFirstCreationMessageToTheLast)
{
  TestApp app;
  auto* probe = new Probe;
  ASSERT_TRUE(probe->Create());
  HWND window = probe->HWindow;

  // A recorded WM_NCCREATE shows the object was already bound to its window by the first creation
  // message.
  EXPECT_EQ(TWindowsObject::FromHandle(window), probe);
  EXPECT_TRUE(Contains(probe->Messages, WM_NCCREATE));
  EXPECT_TRUE(Contains(probe->Messages, WM_CREATE));

  DestroyWindow(window);
  // Destroying the window clears HWindow but leaves the object alive, so the test deletes it
  // itself.
  EXPECT_EQ(probe->HWindow, nullptr);
  EXPECT_TRUE(Contains(probe->Messages, WM_NCDESTROY));
  delete probe;
}

TEST(WindowTest, ClassIsRegisteredOnDemandWithTheFieldsOfGetWindowClass)
{
  // This uses a class name no other test registers, so the class is registered during this test.
  class Fresh : public Probe {
   public:
    const char* GetClassName() override { return "OwlTestFresh"; }
  };
  TestApp app;
  WNDCLASS before{};
  ASSERT_FALSE(GetClassInfo(app.hInstance, "OwlTestFresh", &before)) << "registered too early";

  Fresh probe;
  ASSERT_TRUE(probe.Create());

  EXPECT_EQ(ClassOf(probe.HWindow), "OwlTestFresh");
  WNDCLASS registered{};
  ASSERT_TRUE(GetClassInfo(app.hInstance, "OwlTestFresh", &registered));
  EXPECT_EQ(registered.hCursor, LoadCursor(nullptr, IDC_CROSS));
  EXPECT_EQ(registered.hbrBackground, GetStockObject(GRAY_BRUSH));
}

TEST(WindowTest, SetupWindowRunsOnceDuringCreationWithTheChildrenCreated)
{
  TestApp app;
  Probe parent;
  auto* first = new TWindow(&parent, "first");
  auto* second = new TWindow(&parent, "second");
  second->Attr.Id = 7;
  second->Attr.X = 5;
  second->Attr.Y = 6;
  second->Attr.W = 30;
  second->Attr.H = 20;

  ASSERT_TRUE(parent.Create());

  EXPECT_EQ(parent.SetupCalls, 1);
  // Both children already had their windows when SetupWindow ran.
  EXPECT_EQ(parent.ChildrenExistedAtSetup, (std::vector<bool>{true, true}));
  EXPECT_EQ(GetParent(first->HWindow), parent.HWindow);
  EXPECT_EQ(GetDlgCtrlID(second->HWindow), 7);
  RECT rect;
  GetWindowRect(second->HWindow, &rect);
  // The rectangle is mapped into the parent's client coordinates so it can be compared with the
  // child's Attr values.
  MapWindowPoints(nullptr, parent.HWindow, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.top, 6);
  EXPECT_EQ(rect.right - rect.left, 30);
  EXPECT_EQ(rect.bottom - rect.top, 20);
}

TEST(WindowTest, AChildThatCannotBeCreatedFailsItsParent)
{
  TestApp app;
  // A control of a class that nobody registered.
  class Unknown : public TStatic {
   public:
    using TStatic::TStatic;
    const char* GetClassName() override { return "OwlTestNoSuchClass"; }
  };
  auto* parent = new Probe;
  // The new control is owned by parent. Its class was never registered, so creating it fails.
  new Unknown(parent, 1, "?", 0, 0, 10, 10, 2);

  EXPECT_EQ(app.MakeWindow(parent), nullptr);
  // The failed child is reported as EM_INVALIDCHILD, and MakeWindow returns nullptr for the
  // parent.
  EXPECT_EQ(app.Errors, std::vector<int>{EM_INVALIDCHILD});
}

TEST(WindowTest, PaintGetsThePaintContext)
{
  TestApp app;
  Probe probe;
  ASSERT_TRUE(probe.Create());
  probe.Show(SW_SHOW);
  InvalidateRect(probe.HWindow, nullptr, TRUE);
  // UpdateWindow sends WM_PAINT straight to the window procedure, so Paint has already run when
  // the check follows.
  UpdateWindow(probe.HWindow);
  EXPECT_TRUE(probe.PaintedWithContext);
}

TEST(WindowTest, CommandsArriveByIdWithTheirSource)
{
  TestApp app;
  Probe probe;
  auto* button = new TWindow(&probe, "button");
  ASSERT_TRUE(probe.Create());

  // This is a command with no control, as a menu sends it: code 0 and lParam 0.
  SendMessage(probe.HWindow, WM_COMMAND, MAKEWPARAM(24329, 0), 0);
  // This is a control notification: BN_CLICKED in the high word and the button's window in lParam.
  SendMessage(probe.HWindow, WM_COMMAND, MAKEWPARAM(12, BN_CLICKED),
              reinterpret_cast<LPARAM>(button->HWindow));

  ASSERT_EQ(probe.Commands.size(), 2u);
  EXPECT_EQ(probe.Commands[0].Id, 24329);
  EXPECT_EQ(probe.Commands[0].Control, 0);
  EXPECT_EQ(probe.Commands[1].Id, 12);
  EXPECT_EQ(probe.Commands[1].Control, reinterpret_cast<LPARAM>(button->HWindow));
}

TEST(WindowTest, CloseWindowShutsDownOnlyWhenCanCloseAgrees)
{
  TestApp app;
  bool deleted = false;
  auto* probe = new Probe(nullptr, &deleted);
  ASSERT_TRUE(probe->Create());
  HWND window = probe->HWindow;

  probe->AllowClose = false;
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(probe->CloseAsked, 1);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(deleted);

  probe->AllowClose = true;
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  // Once CanClose agrees, WM_CLOSE both destroys the window and deletes the object.
  EXPECT_TRUE(deleted);
}

TEST(WindowTest, CanCloseAsksEveryChildUntilOneRefuses)
{
  TestApp app;
  Probe parent;
  // The children never get windows; CanClose asks them without any being created.
  auto* first = new TestChild(&parent, "first");
  auto* second = new TestChild(&parent, "second");
  auto* third = new TestChild(&parent, "third");
  second->AllowClose = false;

  // Calling TWindow::CanClose directly skips Probe's override. It asks the children in order and
  // stops at second's refusal, so third is never asked.
  EXPECT_FALSE(parent.TWindow::CanClose());
  EXPECT_EQ(first->CloseAsked, 1);
  EXPECT_EQ(second->CloseAsked, 1);
  EXPECT_EQ(third->CloseAsked, 0);
}

TEST(WindowTest, ChildObjectOutlivesItsWindowUntilTheParentObjectIsDeleted)
{
  TestApp app;
  bool childDeleted = false;
  auto* parent = new Probe;
  auto* child = new TestChild(parent, "child", &childDeleted);
  ASSERT_TRUE(parent->Create());

  DestroyWindow(parent->HWindow);
  // Destroying the parent window destroys the child's window too and clears its HWindow, but the
  // child object remains until its parent object is deleted.
  EXPECT_EQ(child->HWindow, nullptr);
  EXPECT_FALSE(childDeleted);

  delete parent;
  EXPECT_TRUE(childDeleted);
}

TEST(WindowTest, ShutDownWindowDestroysTheWindowAndDeletesTheObject)
{
  TestApp app;
  Probe parent;
  bool deleted = false;
  auto* child = new TestChild(&parent, "child", &deleted);
  ASSERT_TRUE(parent.Create());
  HWND window = child->HWindow;

  child->ShutDownWindow();

  EXPECT_TRUE(deleted);
  EXPECT_FALSE(IsWindow(window));
  // ShutDownWindow also takes the child out of its parent's list.
  EXPECT_TRUE(parent.Children().empty());
}

TEST(WindowTest, DeletingAnObjectWithItsWindowStillThereDestroysTheWindows)
{
  TestApp app;
  auto* parent = new Probe;
  auto* child = new TWindow(parent, "child");
  ASSERT_TRUE(parent->Create());
  HWND parentWindow = parent->HWindow;
  HWND childWindow = child->HWindow;

  delete parent;

  EXPECT_FALSE(IsWindow(parentWindow));
  EXPECT_FALSE(IsWindow(childWindow));
  // Once the object is deleted, the handle no longer maps to any object.
  EXPECT_EQ(TWindowsObject::FromHandle(parentWindow), nullptr);
}

TEST(WindowTest, ActivationIsReported)
{
  TestApp app;
  TestChild first(nullptr, "first");
  TestChild second(nullptr, "second");
  for (TestChild* window : {&first, &second}) {
    window->Attr.W = 100;
    window->Attr.H = 100;
    ASSERT_TRUE(window->Create());
    window->Show(SW_SHOW);
  }
  // Creating and showing the windows already recorded activations, so the lists are cleared before
  // the checks.
  first.Activations.clear();
  second.Activations.clear();

  SetActiveWindow(first.HWindow);
  SetActiveWindow(second.HWindow);

  EXPECT_EQ(first.Activations, (std::vector<bool>{true, false}));
  // Activating second deactivates first, and each change is reported to both windows.
  EXPECT_EQ(second.Activations, (std::vector<bool>{false, true}));
}

TEST(WindowTest, KitWindowHasTheLightGreyBackground)
{
  TestApp app;
  TBWindow window(nullptr, "kit");
  ASSERT_TRUE(window.Create());
  // The kit's window class uses the stock light grey brush as its background.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtr(window.HWindow, GCLP_HBRBACKGROUND)),
            GetStockObject(LTGRAY_BRUSH));
}

TEST(WindowTest, TopLevelWindowLoadsItsMenu)
{
  TestApp app;
  TWindow window(nullptr, "menu");
  window.Attr.Menu = MAKEINTRESOURCE(100);
  ASSERT_TRUE(window.Create());
  HMENU menu = GetMenu(window.HWindow);
  ASSERT_NE(menu, nullptr);
  // The menu comes from Attr.Menu: its first popup's first item is the cascade command.
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 0), static_cast<UINT>(CM_CASCADECHILDREN));
}

TEST(WindowTest, WindowWhoseMenuIsMissingIsNotCreated)
{
  TestApp app;
  auto* window = new TWindow(nullptr, "menu");
  window->Attr.Menu = MAKEINTRESOURCE(9999);
  // A menu that cannot be loaded stops creation: MakeWindow returns nullptr and reports
  // EM_INVALIDWINDOW.
  EXPECT_EQ(app.MakeWindow(window), nullptr);
  EXPECT_EQ(app.Errors, std::vector<int>{EM_INVALIDWINDOW});
}

}  // namespace
