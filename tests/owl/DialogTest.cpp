// Dialogs on templates: control objects bound to the items, the transfer
// record filled at set-up and read back only on OK, scroll bar actions, and
// dialogs that cannot run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "OwlFixtures.h"
#include "TestResources.h"
#include "owl/Controls.h"

namespace {

using owltest::Click;
using owltest::DialogDriver;
using owltest::TestApp;

// Transfer record of IDD_TRANSFER: one field per transferring control, in
// the order the dialog creates them.
struct TransferRecord {
  char Name[7];           // edit IDC_NAME (text length 7: the next field needs padding)
  WORD Loud;              // check box IDC_LOUD
  WORD Mono;              // radio button IDC_MONO
  WORD Stereo;            // radio button IDC_STEREO
  TScrollBarData Amount;  // scroll bar IDC_AMOUNT
  TComboBoxData* Rate;    // combo box IDC_RATE
};

// Binds one control object by id to each template item, in the record's field order, and points
// TransferBuffer at the caller's record. CanClose follows AllowClose, and the optional flag
// reports deletion of the object.
class TransferDialog : public TDialog {
 public:
  TransferDialog(TWindowsObject* parent, TransferRecord* record, bool* deleted = nullptr)
      : TDialog(parent, MAKEINTRESOURCE(IDD_TRANSFER)), deleted_(deleted)
  {
    // Passing sizeof Name as the text length keeps the edit's limit and the record field the same
    // size.
    Name = new TEdit(this, IDC_NAME, sizeof record->Name);
    Loud = new TCheckBox(this, IDC_LOUD);
    Mono = new TRadioButton(this, IDC_MONO);
    Stereo = new TRadioButton(this, IDC_STEREO);
    Amount = new TScrollBar(this, IDC_AMOUNT);
    // A line step of 2; the scroll table's line rows depend on it, for example 20 to 22.
    Amount->LineMagnitude = 2;
    // Text length 6 holds a five-digit rate such as "44100" plus its zero.
    Rate = new TComboBox(this, IDC_RATE, 6);
    TransferBuffer = record;
  }
  // The flag lets a test see the object deleted after its pointer can no longer be used.
  ~TransferDialog() override
  {
    if (deleted_)
      *deleted_ = true;
  }
  bool CanClose() override { return AllowClose; }

  TEdit* Name;
  TCheckBox* Loud;
  TRadioButton* Mono;
  TRadioButton* Stereo;
  TScrollBar* Amount;
  TComboBox* Rate;
  bool AllowClose = true;
  std::vector<WORD> ScrollCodesPassedOn;  // scroll codes that reached HandleCommand

 protected:
  // Records only the IDC_AMOUNT scroll codes that reach this handler, then passes each one on, so
  // tests can tell which codes the bar's object kept to itself.
  void HandleCommand(int id, TMessage& msg) override
  {
    if (id == IDC_AMOUNT && msg.Message == WM_HSCROLL)
      ScrollCodesPassedOn.push_back(LOWORD(msg.WParam));
    TDialog::HandleCommand(id, msg);
  }

 private:
  bool* deleted_;
};

// A transfer record with its combo-box data, and its initial contents.
struct RecordFixture {
  // "22050" is added as the selected entry. The record is zeroed before its fields are set, which
  // also clears the bytes of Name after "Anna".
  RecordFixture()
  {
    rate.AddString("11025");
    rate.AddString("22050", true);
    rate.AddString("44100");
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.Name, "Anna");
    record.Loud = BST_CHECKED;
    record.Mono = BST_UNCHECKED;
    record.Stereo = BST_CHECKED;
    // Low 0, high 50, position 20.
    record.Amount = {0, 50, 20};
    record.Rate = &rate;
  }
  TComboBoxData rate;
  TransferRecord record;
};

// What the controls of an open IDD_TRANSFER show.
struct Shown {
  std::string name;
  UINT loud, mono, stereo;
  int low, high, position;
  int rateCount;
  std::string rate;
};

// Reads the window's items by id through plain Win32 calls, so the result reflects what the dialog
// shows, independent of the control objects.
Shown Read(HWND dialog)
{
  Shown shown;
  char text[32] = "";
  GetDlgItemText(dialog, IDC_NAME, text, sizeof text);
  shown.name = text;
  shown.loud = IsDlgButtonChecked(dialog, IDC_LOUD);
  shown.mono = IsDlgButtonChecked(dialog, IDC_MONO);
  shown.stereo = IsDlgButtonChecked(dialog, IDC_STEREO);
  HWND bar = GetDlgItem(dialog, IDC_AMOUNT);
  GetScrollRange(bar, SB_CTL, &shown.low, &shown.high);
  shown.position = GetScrollPos(bar, SB_CTL);
  shown.rateCount = static_cast<int>(SendDlgItemMessage(dialog, IDC_RATE, CB_GETCOUNT, 0, 0));
  // For the combo box this gives the text of the current selection, which the fixture set to
  // "22050".
  GetDlgItemText(dialog, IDC_RATE, text, sizeof text);
  shown.rate = text;
  return shown;
}

// Changes every control as a user would: types a name, clears the check
// box, picks the other radio button, pages the scroll bar right, picks the
// last rate.
void ChangeEverything(HWND dialog)
{
  SetDlgItemText(dialog, IDC_NAME, "Bert");
  Click(dialog, IDC_LOUD);
  Click(dialog, IDC_MONO);
  HWND bar = GetDlgItem(dialog, IDC_AMOUNT);
  // A page step from 20 moves the bar to 30. SB_ENDSCROLL follows, as it would after a real mouse
  // action.
  SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(bar));
  SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
  SendDlgItemMessage(dialog, IDC_RATE, CB_SETCURSEL, 2, 0);
}

bool SameRecord(const TransferRecord& a, const TransferRecord& b)
{
  return std::strcmp(a.Name, b.Name) == 0 && a.Loud == b.Loud && a.Mono == b.Mono &&
         a.Stereo == b.Stereo && a.Amount.LowValue == b.Amount.LowValue &&
         a.Amount.HighValue == b.Amount.HighValue && a.Amount.Position == b.Amount.Position &&
         a.Rate == b.Rate;
}

TEST(DialogTest, TransferRecordFillsTheControlsAtSetUp)
{
  TestApp app;
  RecordFixture fixture;
  Shown shown{};
  // The callback is given the dialog titled "Transfer" while ExecDialog's modal loop runs. Cancel
  // ends the dialog so that ExecDialog returns.
  DialogDriver driver("Transfer", [&](HWND dialog) {
    shown = Read(dialog);
    Click(dialog, IDCANCEL);
  });

  app.ExecDialog(new TransferDialog(nullptr, &fixture.record));

  // Done must be true before `shown` is trusted; otherwise the callback never read the dialog.
  ASSERT_TRUE(driver.Done());
  EXPECT_EQ(shown.name, "Anna");
  EXPECT_EQ(shown.loud, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(shown.mono, static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(shown.stereo, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(shown.low, 0);
  EXPECT_EQ(shown.high, 50);
  EXPECT_EQ(shown.position, 20);
  EXPECT_EQ(shown.rateCount, 3);
  EXPECT_EQ(shown.rate, "22050");
}

// How a user ends the dialog, and whether the record then holds the changes.
struct Ending {
  const char* name;
  void (*end)(HWND dialog);
  int result;
  bool recordChanged;
};

// Enter and Escape are posted to the name edit, so the dialog's own key handling must turn them
// into IDOK and IDCANCEL. Close from the system menu counts as a cancel.
const Ending kEndings[] = {
    {"OK button", [](HWND d) { Click(d, IDOK); }, IDOK, true},
    {"Enter key", [](HWND d) { PostMessage(GetDlgItem(d, IDC_NAME), WM_KEYDOWN, VK_RETURN, 1); },
     IDOK, true},
    {"Cancel button", [](HWND d) { Click(d, IDCANCEL); }, IDCANCEL, false},
    {"Escape key", [](HWND d) { PostMessage(GetDlgItem(d, IDC_NAME), WM_KEYDOWN, VK_ESCAPE, 1); },
     IDCANCEL, false},
    {"system menu Close", [](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL,
     false},
};

TEST(DialogTest, RecordIsReadBackOnlyWhenTheDialogEndsWithOk)
{
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    TestApp app;
    RecordFixture fixture;
    const TransferRecord original = fixture.record;
    bool untouchedWhileOpen = false;
    DialogDriver driver("Transfer", [&](HWND dialog) {
      ChangeEverything(dialog);
      // Checked after every change, while the dialog is still open: the record must not change
      // until the dialog ends.
      untouchedWhileOpen =
          SameRecord(fixture.record, original) && fixture.rate.Selection == "22050";
      ending.end(dialog);
    });

    const int result = app.ExecDialog(new TransferDialog(nullptr, &fixture.record));

    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(result, ending.result);
    EXPECT_TRUE(untouchedWhileOpen);
    const TransferRecord& record = fixture.record;
    if (ending.recordChanged) {
      EXPECT_STREQ(record.Name, "Bert");
      EXPECT_EQ(record.Loud, BST_UNCHECKED);
      EXPECT_EQ(record.Mono, BST_CHECKED);
      EXPECT_EQ(record.Stereo, BST_UNCHECKED);
      EXPECT_EQ(record.Amount.LowValue, 0);
      EXPECT_EQ(record.Amount.HighValue, 50);
      // 30 is the starting 20 plus one page step of 10 from ChangeEverything.
      EXPECT_EQ(record.Amount.Position, 30);
      EXPECT_EQ(record.Rate, &fixture.rate);
      EXPECT_EQ(fixture.rate.Selection, "44100");
      EXPECT_EQ(fixture.rate.Strings, (std::vector<std::string>{"11025", "22050", "44100"}));
    } else {
      EXPECT_TRUE(SameRecord(record, original));
      EXPECT_EQ(fixture.rate.Selection, "22050");
    }
  }
}

// AllowClose is cleared only after the changes. OK must then leave the dialog open, and the final
// Cancel must return IDCANCEL with the record unchanged.
TEST(DialogTest, OkIsRefusedWhileCanCloseRefuses)
{
  TestApp app;
  RecordFixture fixture;
  const TransferRecord original = fixture.record;
  bool openAfterOk = false;
  TransferDialog* dialog = new TransferDialog(nullptr, &fixture.record);
  DialogDriver driver("Transfer", [&](HWND window) {
    ChangeEverything(window);
    dialog->AllowClose = false;
    Click(window, IDOK);
    openAfterOk = IsWindowVisible(window) != 0;
    Click(window, IDCANCEL);
  });

  EXPECT_EQ(app.ExecDialog(dialog), IDCANCEL);
  EXPECT_TRUE(openAfterOk);
  EXPECT_TRUE(SameRecord(fixture.record, original));
}

// A scroll action on the bar: where the bar ends up and whether the dialog
// hears of it. The bar starts at `start` in 0 ... 50, line step 2, page step 10.
struct ScrollCase {
  const char* name;
  WORD code;
  short thumb;
  int start;
  int position;
  bool passedOn;
};

// Moves stop at the ends of the range: a page down from 45 gives 50, not 55, and a page up from 5
// gives 0. The thumb rows take their position from the high word. Only SB_ENDSCROLL reaches the
// dialog's HandleCommand.
const ScrollCase kScrollCases[] = {
    {"line down", SB_LINEDOWN, 0, 20, 22, false},
    {"line up", SB_LINEUP, 0, 20, 18, false},
    {"page down", SB_PAGEDOWN, 0, 20, 30, false},
    {"page up", SB_PAGEUP, 0, 20, 10, false},
    {"page down near the end stops at the end", SB_PAGEDOWN, 0, 45, 50, false},
    {"page up near the start stops at the start", SB_PAGEUP, 0, 5, 0, false},
    {"thumb dragged", SB_THUMBTRACK, 33, 20, 33, false},
    {"thumb released", SB_THUMBPOSITION, 44, 20, 44, false},
    {"top", SB_TOP, 0, 20, 0, false},
    {"bottom", SB_BOTTOM, 0, 20, 50, false},
    {"end of scroll", SB_ENDSCROLL, 0, 20, 20, true},
};

// A single modeless dialog serves every row. Each row resets the start position and the recorded
// codes first, and the message is sent synchronously so the results can be read right away.
TEST(DialogTest, ScrollBarMovesItselfAndPassesOnTheEndOfScroll)
{
  TestApp app;
  RecordFixture fixture;
  auto* dialog = new TransferDialog(nullptr, &fixture.record);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  HWND bar = dialog->Amount->HWindow;

  for (const ScrollCase& row : kScrollCases) {
    SCOPED_TRACE(row.name);
    dialog->Amount->SetPosition(row.start);
    dialog->ScrollCodesPassedOn.clear();

    SendMessage(dialog->HWindow, WM_HSCROLL, MAKEWPARAM(row.code, row.thumb),
                reinterpret_cast<LPARAM>(bar));

    EXPECT_EQ(dialog->Amount->GetPosition(), row.position);
    EXPECT_EQ(dialog->ScrollCodesPassedOn,
              row.passedOn ? std::vector<WORD>{row.code} : std::vector<WORD>{});
  }
  dialog->ShutDownWindow();
}

// A dialog that answers scroll messages itself (as dialogs with a dial do)
// sees every one before the bar's object, which then does nothing.
TEST(DialogTest, DialogAnsweringScrollMessagesSeesThemAll)
{
  // Every WM_HSCROLL is kept here without calling the base, so the bar's object never acts on the
  // line-down. The position therefore stays at the record's 20.
  class ScrollListener : public TransferDialog {
   public:
    using TransferDialog::TransferDialog;
    std::vector<WORD> Codes;

   protected:
    void HandleMessage(TMessage& msg) override
    {
      if (msg.Message == WM_HSCROLL)
        Codes.push_back(LOWORD(msg.WParam));
      else
        TransferDialog::HandleMessage(msg);
    }
  };
  TestApp app;
  RecordFixture fixture;
  auto* dialog = new ScrollListener(nullptr, &fixture.record);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  const LPARAM bar = reinterpret_cast<LPARAM>(dialog->Amount->HWindow);

  SendMessage(dialog->HWindow, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), bar);
  SendMessage(dialog->HWindow, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), bar);

  EXPECT_EQ(dialog->Codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(dialog->Amount->GetPosition(), 20);
  dialog->ShutDownWindow();
}

// Each object's handle must equal the template item with its id, and FromHandle must map back to
// the object. A dialog made with MakeWindow is not modal.
TEST(DialogTest, ModelessDialogBindsItsControlObjectsToTheTemplateItems)
{
  TestApp app;
  RecordFixture fixture;
  auto* dialog = new TransferDialog(nullptr, &fixture.record);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);

  const struct {
    TWindowsObject* control;
    int id;
  } items[] = {{dialog->Name, IDC_NAME},     {dialog->Loud, IDC_LOUD},
               {dialog->Mono, IDC_MONO},     {dialog->Stereo, IDC_STEREO},
               {dialog->Amount, IDC_AMOUNT}, {dialog->Rate, IDC_RATE}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.id);
    EXPECT_EQ(item.control->HWindow, GetDlgItem(dialog->HWindow, item.id));
    EXPECT_EQ(TWindowsObject::FromHandle(item.control->HWindow), item.control);
  }
  EXPECT_FALSE(dialog->IsModal);
  dialog->ShutDownWindow();
}

// OK on a modeless dialog must write the typed name into the record, destroy the window, and
// delete the object; the flag shows the deletion.
TEST(DialogTest, OkOnAModelessDialogStoresTheRecordAndDeletesTheDialog)
{
  TestApp app;
  RecordFixture fixture;
  bool deleted = false;
  auto* dialog = new TransferDialog(nullptr, &fixture.record, &deleted);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  HWND window = dialog->HWindow;

  SetDlgItemText(window, IDC_NAME, "Carl");
  Click(window, IDOK);

  EXPECT_TRUE(deleted);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_STREQ(fixture.record.Name, "Carl");
}

// The kit's controls bound to template items take part in the transfer like
// the plain ones: a check box and three radio buttons, one WORD each; the
// static text does not.
TEST(DialogTest, KitControlsBoundToTemplateItemsTransferTheirStates)
{
  class KitDialog : public TDialog {
   public:
    // `settings` holds four WORDs, one for each transferring control: the check box, then the
    // three radio buttons, in creation order.
    explicit KitDialog(WORD* settings) : TDialog(nullptr, MAKEINTRESOURCE(IDD_KIT))
    {
      new TBCheckBox(this, IDC_SCOPE);
      new TBRadioButton(this, IDC_BARS);
      new TBRadioButton(this, IDC_DOTS);
      new TBRadioButton(this, IDC_OFF);
      // Text length 255 with no EnableTransfer call, so this static takes no WORD in `settings`.
      StatusText = new TBStatic(this, IDC_STATUS, 255);
      TransferBuffer = settings;
    }
    TBStatic* StatusText;
  };
  RecordProperty("kit", owltest::LoadKit() ? "BWCC.DLL" : "stand-ins");
  TestApp app;
  WORD settings[4] = {BST_CHECKED, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED};
  auto* dialog = new KitDialog(settings);
  ASSERT_NE(app.MakeWindow(dialog), nullptr);
  HWND window = dialog->HWindow;

  EXPECT_EQ(IsDlgButtonChecked(window, IDC_SCOPE), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(window, IDC_BARS), static_cast<UINT>(BST_CHECKED));
  EXPECT_STRCASEEQ(owltest::ClassOf(dialog->StatusText->HWindow).c_str(), "BorStatic");

  // Clicking toggles the check box off. The expectations below need the click on IDC_DOTS to clear
  // IDC_BARS as well.
  Click(window, IDC_SCOPE);
  Click(window, IDC_DOTS);
  // Text set on the static must not be written anywhere by TF_GETDATA.
  dialog->StatusText->SetText("Stopped");
  dialog->TransferData(TF_GETDATA);

  EXPECT_EQ(settings[0], BST_UNCHECKED);
  EXPECT_EQ(settings[1], BST_UNCHECKED);
  EXPECT_EQ(settings[2], BST_CHECKED);
  EXPECT_EQ(settings[3], BST_UNCHECKED);
  dialog->ShutDownWindow();
}

// A dialog whose control object names an item the template lacks.
class MissingItemDialog : public TDialog {
 public:
  // Id 999 names a control object for which the template has no item.
  MissingItemDialog() : TDialog(nullptr, MAKEINTRESOURCE(IDD_TRANSFER))
  {
    new TEdit(this, 999, 10);
  }
};

// Both ways of running the dialog must fail. ExecDialog returns IDCANCEL, MakeWindow returns null,
// and each reports EM_INVALIDCHILD once. MAKEINTATOM(32770) is the system dialog class, so
// FindWindow confirms that no "Transfer" dialog window is left.
TEST(DialogTest, DialogThatLacksAnItemOfItsControlsIsReportedAndEnds)
{
  TestApp app;
  EXPECT_EQ(app.ExecDialog(new MissingItemDialog), IDCANCEL);
  EXPECT_EQ(app.MakeWindow(new MissingItemDialog), nullptr);
  EXPECT_EQ(app.Errors, (std::vector<int>{EM_INVALIDCHILD, EM_INVALIDCHILD}));
  EXPECT_EQ(FindWindow(MAKEINTATOM(32770), "Transfer"), nullptr);
}

// Resource id 4321 yields no template: both calls fail, and each reports EM_INVALIDWINDOW.
TEST(DialogTest, DialogWithoutItsTemplateIsReported)
{
  TestApp app;
  EXPECT_EQ(app.ExecDialog(new TDialog(nullptr, MAKEINTRESOURCE(4321))), IDCANCEL);
  EXPECT_EQ(app.MakeWindow(new TDialog(nullptr, MAKEINTRESOURCE(4321))), nullptr);
  EXPECT_EQ(app.Errors, (std::vector<int>{EM_INVALIDWINDOW, EM_INVALIDWINDOW}));
}

}  // namespace
