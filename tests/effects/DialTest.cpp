// The editor's dial object on a real dial in a dialog: it sets and reads
// the dial through the library, clamps a position into the range and
// repaints only on a change, and hands the dial's reports to the dialog.
#include <gtest/gtest.h>

#include <vector>

#include "Dial.h"
#include "FrameTesting.h"
#include "ResourceIds.h"
#include "Zeltcc.h"
#include "owl/Dialog.h"
#include "owl/Streamable.h"

namespace {

// The Set Volume template with only its dial bound, counting the dial's
// paints and the scroll reports the dialog receives from it.
class DialDialog : public TDialog {
 public:
  DialDialog() : TDialog(nullptr, MAKEINTRESOURCE(IDD_SET_VOLUME))
  {
    Dial = new TDial(this, IDC_LEVEL_DIAL);
  }

  TDial* Dial;
  std::vector<WORD> Reports;

 protected:
  void HandleCommand(int id, TMessage& msg) override
  {
    if (id == IDC_LEVEL_DIAL && msg.Message == WM_VSCROLL)
      Reports.push_back(LOWORD(msg.WParam));
    else
      TDialog::HandleCommand(id, msg);
  }
};

int paints = 0;
WNDPROC dialProc = nullptr;

LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_PAINT)
    ++paints;
  return CallWindowProc(dialProc, window, message, wParam, lParam);
}

class DialTest : public testing::Test {
 protected:
  void SetUp() override
  {
    dialog = new DialDialog;
    ASSERT_NE(app.MakeWindow(dialog), nullptr);
    dial = dialog->Dial->HWindow;
    dialProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(dial, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountPaints)));
    UpdateWindow(dialog->HWindow);
    paints = 0;
  }
  void TearDown() override
  {
    SetWindowLongPtr(dial, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialProc));
    dialog->ShutDownWindow();
  }

  apptest::FrameApp app;
  DialDialog* dialog = nullptr;
  HWND dial = nullptr;
};

TEST_F(DialTest, SetPositionClampsIntoTheRangeAndRepaintsOnlyOnAChange)
{
  dialog->Dial->SetRange(0, 100, 0);
  dialog->Dial->SetPosition(50);
  paints = 0;

  dialog->Dial->SetPosition(150);
  EXPECT_EQ(GETDIALPOS(dial), 100);
  EXPECT_EQ(paints, 1);

  dialog->Dial->SetPosition(100);
  EXPECT_EQ(paints, 1) << "no change, no paint";
}

TEST_F(DialTest, SetRangeWithoutRedrawWaitsForTheNextChange)
{
  dialog->Dial->SetRange(1, 100, 0);
  EXPECT_EQ(paints, 0);
  int16_t low = 0, high = 0;
  dialog->Dial->GetRange(low, high);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 100);

  dialog->Dial->SetPosition(0);
  EXPECT_EQ(dialog->Dial->GetPosition(), 1);
  EXPECT_EQ(paints, 1);
}

TEST_F(DialTest, TheDialsReportsReachTheDialog)
{
  dialog->Dial->SetRange(0, 100, 0);
  dialog->Dial->SetPosition(50);
  SendMessage(dial, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 48));  // the plus button
  SendMessage(dial, WM_LBUTTONUP, 0, MAKELPARAM(8, 48));
  EXPECT_EQ(dialog->Reports, (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL}));
  EXPECT_EQ(dialog->Dial->GetPosition(), 51);
  EXPECT_EQ(std::string(dialog->Dial->GetClassName()), "DialClass");
}

// Object streams know the dial by its name and build an empty one to read
// into: no parent, no window, and a window of "DialClass" once made.
TEST(DialStreamClass, BuildsAnEmptyDialUnderItsName)
{
  const TStreamableClass* known = FindStreamableClass("TDial");
  ASSERT_NE(known, nullptr);
  EXPECT_STREQ(known->Name, "TDial");
  TWindowsObject* built = known->Build();
  auto* dial = dynamic_cast<TDial*>(built);
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->Parent, nullptr);
  EXPECT_EQ(dial->HWindow, nullptr);
  EXPECT_STREQ(dial->GetClassName(), "DialClass");
  delete built;
  EXPECT_EQ(FindStreamableClass("TDIAL"), nullptr) << "names are case-sensitive";
}

}  // namespace
