// The application: run sequence, exit status, closing, and the message
// loop's keyboard pre-translation chain (MDI system keys, dialog keys of the
// keyboard handler, accelerators).
#include <gtest/gtest.h>

#include <algorithm>

#include "OwlFixtures.h"
#include "TestResources.h"
#include "owl/Controls.h"

namespace {

using owltest::Command;
using owltest::TestApp;
using owltest::TestChild;
using owltest::TestFrame;

using Steps = std::vector<std::function<void()>>;

// Run calls the factory exactly once and runs the message loop. The step given to the frame
// records whether the frame is visible at that point and posts quit code 7. The test expects Run
// to return that code and keep it in Status, which shows that both values come from the quit
// message.
TEST(ApplicationTest, RunCreatesAndShowsTheMainWindowAndEndsWithTheQuitParameter)
{
  TestFrame* frame = nullptr;
  bool shownInLoop = false;
  // `frame` is captured by reference, so the step reads the pointer the factory stored, not its
  // earlier null value.
  TestApp app([&] {
    frame = new TestFrame(Steps{[&] {
      shownInLoop = IsWindowVisible(frame->HWindow) != 0;
      PostQuitMessage(7);
    }});
    return frame;
  });

  EXPECT_EQ(app.Run(), 7);
  EXPECT_EQ(app.Status, 7);
  EXPECT_EQ(app.InitMainWindowCalls, 1);
  EXPECT_EQ(app.MainWindow, frame);
  EXPECT_TRUE(shownInLoop);
}

// Ways of closing the main window; each ends the loop with status 0.
struct Closing {
  // Label shown by SCOPED_TRACE when a row fails.
  const char* name;
  // Posts, rather than sends, one closing request to the frame, so that it arrives through the
  // loop under test.
  void (*close)(HWND frame);
};

// Three routes to closing: the plain close message, the Exit command, and Close from the system
// menu.
const Closing kClosings[] = {
    {"WM_CLOSE", [](HWND frame) { PostMessage(frame, WM_CLOSE, 0, 0); }},
    {"Exit command", [](HWND frame) { PostMessage(frame, WM_COMMAND, CM_EXIT, 0); }},
    {"system menu Close", [](HWND frame) { PostMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

TEST(ApplicationTest, ClosingTheMainWindowEndsTheLoopWithStatusZero)
{
  // Each row gets its own application and frame, so a close in one row cannot affect the next.
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.name);
    bool deleted = false;
    TestFrame* frame = nullptr;
    TestApp app([&] {
      frame = new TestFrame(Steps{[&] { closing.close(frame->HWindow); }});
      // The flag must still be false after Run returns. This means the frame object outlives the
      // loop while `app` is in scope, which is also why `frame->HWindow` and `CloseAsked` can be
      // read below.
      frame->Deleted = &deleted;
      return frame;
    });

    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frame->HWindow, nullptr);
    EXPECT_EQ(frame->CloseAsked, 1);
    EXPECT_FALSE(deleted) << "the application deletes its main window object itself";
  }
}

// Two steps, run in turn by the frame. The first makes a child that refuses to close and posts a
// close. The second checks that the frame and child both still exist, lets the child close, and
// posts another close. CloseAsked of 2 shows that the child was asked once per attempt.
TEST(ApplicationTest, RefusedCloseKeepsTheProgramRunning)
{
  TestFrame* frame = nullptr;
  TestChild* child = nullptr;
  bool aliveAfterRefusal = false;
  TestApp app([&] {
    frame = new TestFrame(Steps{
        [&] {
          child = new TestChild(frame, "child");
          child->AllowClose = false;
          // MakeWindow creates the child's window under a frame that is already running, from
          // inside the loop.
          frame->GetApplication()->MakeWindow(child);
          PostMessage(frame->HWindow, WM_CLOSE, 0, 0);
        },
        [&] {
          aliveAfterRefusal = IsWindow(frame->HWindow) && IsWindow(child->HWindow);
          child->AllowClose = true;
          PostMessage(frame->HWindow, WM_CLOSE, 0, 0);
        },
    });
    return frame;
  });

  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(aliveAfterRefusal);
  EXPECT_EQ(child->CloseAsked, 2);
}

// The factory hands back a frame that cannot be set up. Run must return EM_INVALIDMAINWINDOW,
// record EM_INVALIDCHILD as the only error, leave MainWindow null, and never run the frame's step.
TEST(ApplicationTest, MainWindowThatCannotBeCreatedIsReportedAndNoLoopRuns)
{
  bool stepRan = false;
  TestApp app([&] {
    auto* frame = new TestFrame(Steps{[&] { stepRan = true; }});
    // A control of a class that nobody registered fails the frame's set-up.
    class Unknown : public TStatic {
     public:
      using TStatic::TStatic;
      // The class name is one the test registers nowhere, so creating this child fails and, with
      // it, the frame's set-up.
      const char* GetClassName() override { return "OwlTestNoSuchClass"; }
    };
    new Unknown(frame, 1, "?", 0, 0, 10, 10, 2);
    return frame;
  });

  EXPECT_EQ(app.Run(), EM_INVALIDMAINWINDOW);
  EXPECT_EQ(app.Errors, std::vector<int>{EM_INVALIDCHILD});
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_FALSE(stepRan);
}

// --- Keyboard handler and pre-translation chain --------------------------

// A modeless dialog with two edits.
class KeyboardDialog : public TDialog {
 public:
  // Bound by id to the template's IDC_FIRST and IDC_SECOND items, with text length 20 each.
  explicit KeyboardDialog(TWindowsObject* parent)
      : TDialog(parent, MAKEINTRESOURCE(IDD_KEYBOARD)),
        First(new TEdit(this, IDC_FIRST, 20)),
        Second(new TEdit(this, IDC_SECOND, 20))
  {
  }
  TEdit* First;
  TEdit* Second;
};

// An MDI child with two edits, like a form.
class FormChild : public TestChild {
 public:
  // The edits are created in code at fixed places inside the child, so this child has controls
  // without any template.
  explicit FormChild(TWindowsObject* parent)
      : TestChild(parent, "form"),
        First(new TEdit(this, 1, "", 10, 10, 100, 20, 20, false)),
        Second(new TEdit(this, 2, "", 10, 40, 100, 20, 20, false))
  {
  }
  TEdit* First;
  TEdit* Second;
};

// No Run here: MainWindow is set directly, and every activation is sent synchronously.
// KBHandlerWnd is read right after each send. `quiet` never calls EnableKBHandler, so activating
// it must clear the handler rather than keep the previous one.
TEST(ApplicationTest, KeyboardHandlerIsTheActiveWindowThatAskedForIt)
{
  TestApp app;
  auto* frame = new TestFrame;
  app.MainWindow = app.MakeWindow(frame);
  frame->Show(SW_SHOW);
  auto* form = new FormChild(frame);
  form->EnableKBHandler();
  app.MakeWindow(form);
  auto* plain = static_cast<TestChild*>(app.MakeWindow(new TestChild(frame, "plain")));
  auto* dialog = new KeyboardDialog(frame);
  dialog->EnableKBHandler();
  auto* quiet = new KeyboardDialog(frame);

  // WM_MDIACTIVATE sent to the MDI client with the child's handle activates that child.
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(form->HWindow),
              0);
  EXPECT_EQ(app.KBHandlerWnd, form) << "an MDI child registers when it becomes the active child";
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(plain->HWindow),
              0);
  EXPECT_EQ(app.KBHandlerWnd, nullptr) << "and lets go when another child becomes active";
  // The form is made active again so that, when the frame is reactivated later, its active child
  // is the form and the handler can return to it.
  SendMessage(frame->ClientWnd->HWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(form->HWindow),
              0);

  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  SetActiveWindow(dialog->HWindow);
  EXPECT_EQ(app.KBHandlerWnd, dialog) << "a modeless dialog registers when it becomes active";
  ASSERT_NE(app.MakeWindow(quiet), nullptr);
  SetActiveWindow(quiet->HWindow);
  EXPECT_EQ(app.KBHandlerWnd, nullptr) << "and lets go when it becomes inactive";
  SetActiveWindow(frame->HWindow);
  EXPECT_EQ(app.KBHandlerWnd, form) << "the frame brings back its active child's handling";

  // The handler dialog is made active first, so the check below covers destroying the window that
  // currently handles keys.
  SetActiveWindow(dialog->HWindow);
  dialog->ShutDownWindow();
  EXPECT_NE(app.KBHandlerWnd, dialog) << "a destroyed window is never the handler";
}

// Which window has called EnableKBHandler in a row.
enum class Handler { None, Dialog, MDIChild };
// Which window the key is posted to.
enum class Target { PlainChild, DialogEdit, FormEdit };
// The key posted; Ctrl+F4 also holds Ctrl down through SetControlKey.
enum class Key { F1, CtrlF4, Tab };

// One key through the loop: who is the keyboard handler, which window the
// key is for, and what then happens.
struct ChainCase {
  const char* name;
  Handler handler;
  Target target;
  Key key;
  int frameCommand;  // command the frame receives (0: none)
  bool closeAsked;   // the active MDI child was asked to close (MDI system key)
  bool focusMoved;   // the focus went on to the next edit (dialog key)
};

// The rows together fix the order of the chain. Without a handler, MDI system keys come before
// accelerators. With a dialog handler, its dialog keys come first. With an MDI child handler, MDI
// system keys come first, then its dialog keys, then accelerators. For example, in the row with a
// dialog handler and Ctrl+F4, the dialog takes the key: there is no command, no close request, and
// the focus stays put.
const ChainCase kChainCases[] = {
    {"no handler: F1 reaches the frame", Handler::None, Target::PlainChild, Key::F1, CM_HELPINDEX,
     false, false},
    {"no handler: Ctrl+F4 is an MDI system key before an accelerator", Handler::None,
     Target::PlainChild, Key::CtrlF4, 0, true, false},
    {"no handler: Tab in a dialog is only an accelerator", Handler::None, Target::DialogEdit,
     Key::Tab, CM_TAB, false, false},
    {"dialog handler: Tab moves to its next control", Handler::Dialog, Target::DialogEdit, Key::Tab,
     0, false, true},
    {"dialog handler: its dialog keys come before MDI system keys", Handler::Dialog,
     Target::DialogEdit, Key::CtrlF4, 0, false, false},
    {"dialog handler: keys for other windows reach the accelerators", Handler::Dialog,
     Target::PlainChild, Key::F1, CM_HELPINDEX, false, false},
    {"MDI child handler: MDI system keys come before its dialog keys", Handler::MDIChild,
     Target::FormEdit, Key::CtrlF4, 0, true, false},
    {"MDI child handler: Tab moves to its next control", Handler::MDIChild, Target::FormEdit,
     Key::Tab, 0, false, true},
    {"MDI child handler: its dialog keys come before accelerators", Handler::MDIChild,
     Target::FormEdit, Key::F1, 0, false, false},
};

// Changes only the calling thread's key state, which the loop's translation reads when the posted
// key arrives. The high bit 0x80 marks a key as down, and both the generic and the left Ctrl
// entries are set.
void SetControlKey(bool down)
{
  // GetKeyboardState fills all 256 entries, so every key other than Ctrl keeps its current state
  // when the array is written back.
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = down ? 0x80 : 0;
  keys[VK_LCONTROL] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// What one row observed, gathered inside the loop.
struct Observed {
  // The handler is read inside the loop, before the key is posted, to show that the row's set-up
  // took effect.
  TWindowsObject* handler = nullptr;
  std::vector<int> frameCommands;
  bool closeAsked = false;
  HWND focusBefore = nullptr;
  HWND focusAfter = nullptr;
};

// Four steps run in turn inside the loop. The first creates the windows, the second activates a
// child and places the focus, the third posts the key, and the fourth collects the results and
// quits. The key is posted rather than sent so that it passes through the loop's pre-translation
// chain.
TEST(ApplicationTest, PreTranslationChainTakesKeysInTheOrderSetByTheKeyboardHandler)
{
  for (const ChainCase& row : kChainCases) {
    SCOPED_TRACE(row.name);
    TestFrame* frame = nullptr;
    TestChild* plain = nullptr;
    FormChild* form = nullptr;
    KeyboardDialog* dialog = nullptr;
    HWND target = nullptr;
    HWND next = nullptr;
    Observed seen;
    TestApp app([&] {
      frame = new TestFrame(Steps{
          [&] {
            TApplication* application = frame->GetApplication();
            form = new FormChild(frame);
            // Refusing to close keeps both children alive after Ctrl+F4, so the last step can
            // still read CloseAsked and the focus.
            form->AllowClose = false;
            if (row.handler == Handler::MDIChild)
              form->EnableKBHandler();
            application->MakeWindow(form);
            plain = new TestChild(frame, "plain");
            plain->AllowClose = false;
            application->MakeWindow(plain);
            dialog = new KeyboardDialog(frame);
            if (row.handler == Handler::Dialog)
              dialog->EnableKBHandler();
            application->MakeWindow(dialog);
          },
          [&] {
            const HWND client = frame->ClientWnd->HWindow;
            // Rows aimed at the form activate the form; the other rows activate `plain`.
            TestChild* active = row.target == Target::FormEdit ? form : plain;
            SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(active->HWindow), 0);
            switch (row.target) {
              case Target::PlainChild:
                target = plain->HWindow;
                break;
              case Target::DialogEdit:
                target = dialog->First->HWindow;
                next = dialog->Second->HWindow;
                break;
              case Target::FormEdit:
                target = form->First->HWindow;
                next = form->Second->HWindow;
                break;
            }
            // For a dialog handler with a key aimed at `plain`, the focus goes into the dialog.
            // The dialog stays active and keeps the handler, while the key goes to another window.
            SetFocus(row.handler == Handler::Dialog && row.target == Target::PlainChild
                         ? dialog->First->HWindow
                         : target);
          },
          [&] {
            seen.handler = frame->GetApplication()->KBHandlerWnd;
            seen.focusBefore = GetFocus();
            const WPARAM key = row.key == Key::F1 ? VK_F1 : row.key == Key::CtrlF4 ? VK_F4 : VK_TAB;
            // Ctrl is held only for Ctrl+F4; the lParam of 1 is a repeat count of one.
            SetControlKey(row.key == Key::CtrlF4);
            PostMessage(target, WM_KEYDOWN, key, 1);
          },
          [&] {
            // Released before quitting, so a held Ctrl cannot carry over into the next row.
            SetControlKey(false);
            for (const Command& command : frame->Commands) seen.frameCommands.push_back(command.Id);
            // A close request to either child counts, because the active child depends on the row.
            seen.closeAsked = plain->CloseAsked + form->CloseAsked > 0;
            seen.focusAfter = GetFocus();
            PostQuitMessage(0);
          },
      });
      return frame;
    });
    // The accelerator table is loaded before Run. Without it, no row could produce CM_HELPINDEX or
    // CM_TAB.
    app.HAccTable = LoadAccelerators(app.hInstance, MAKEINTRESOURCE(IDA_FRAME));
    ASSERT_NE(app.HAccTable, nullptr);

    ASSERT_EQ(app.Run(), 0);

    TWindowsObject* handler = nullptr;
    if (row.handler == Handler::Dialog)
      handler = dialog;
    else if (row.handler == Handler::MDIChild)
      handler = form;
    ASSERT_EQ(seen.handler, handler) << "the keyboard handler was not set up";
    EXPECT_EQ(seen.frameCommands,
              row.frameCommand ? std::vector<int>{row.frameCommand} : std::vector<int>{});
    EXPECT_EQ(seen.closeAsked, row.closeAsked);
    // A row either moves the focus to the second edit or leaves it where it was before the key.
    EXPECT_EQ(seen.focusAfter, row.focusMoved ? next : seen.focusBefore);
  }
}

// F1 is posted straight to the frame with no keyboard handler, and it reaches the frame as exactly
// one CM_HELPINDEX command with no control handle.
TEST(ApplicationTest, AcceleratorCommandReachesTheFrameAsAnAccelerator)
{
  TestFrame* frame = nullptr;
  TestApp app([&] {
    frame = new TestFrame(Steps{
        [&] { PostMessage(frame->HWindow, WM_KEYDOWN, VK_F1, 1); },
        [&] { PostQuitMessage(0); },
    });
    return frame;
  });
  app.HAccTable = LoadAccelerators(app.hInstance, MAKEINTRESOURCE(IDA_FRAME));

  app.Run();

  ASSERT_EQ(frame->Commands.size(), 1u);
  EXPECT_EQ(frame->Commands[0].Id, CM_HELPINDEX);
  EXPECT_EQ(frame->Commands[0].Code, 1) << "accelerator commands carry 1 in the high word";
  EXPECT_EQ(frame->Commands[0].Control, 0);
}

}  // namespace
