// The kit's modal dialog call: DialogBoxParam's arguments and result, and
// the kit's dialog class for templates that name none.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bwcc.h"
#include "DialogUser.h"
#include "TestIds.h"

namespace bwcc_test {

namespace {

using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;

// A distinctive value, so a matching result can only have come from the EndDialog call below.
constexpr INT_PTR kOkResult = 1234;  // what the dialog procedure ends with on OK
constexpr LPARAM kInitParam = 77;

// The dialog procedure reports the WM_INITDIALOG parameter through this global; each row resets it
// to 0 first, so a stale value cannot pass.
LPARAM receivedInitParam;

INT_PTR CALLBACK EndOnOkProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_INITDIALOG) {
    receivedInitParam = lParam;
    return TRUE;
  }
  // Only IDOK ends the dialog; every other message returns FALSE so the default dialog handling
  // deals with it.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, kOkResult);
    return TRUE;
  }
  return FALSE;
}

std::string ClassOf(HWND window)
{
  char name[64] = "";
  GetClassName(window, name, sizeof name);
  return name;
}

struct Seen {
  std::string className;
  std::vector<std::string> texts;
};

INT_PTR RunAndPressOk(int templateId, const char* caption, Seen* seen)
{
  // The helper is set up before the blocking call; it finds the dialog by caption, records its
  // class and texts, and presses OK, which ends the modal loop with kOkResult.
  DialogUser user(caption, [&](HWND dialog) {
    seen->className = ClassOf(dialog);
    seen->texts = DialogTexts(dialog);
    PressDialogButton(dialog, IDOK);
  });
  const INT_PTR result = BwccDialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(templateId),
                                            nullptr, EndOnOkProc, kInitParam);
  // Finished is false when the helper never saw the dialog; the result is still returned so the
  // caller's own checks run.
  EXPECT_TRUE(user.Finished()) << "no dialog appeared";
  return result;
}

TEST(DialogCallTest, TemplateWithoutAClassRunsAsAKitDialog)
{
  struct Case {
    int templateId;
    const char* caption;
  };
  // The same checks run on both template forms, the plain one and the extended one; neither names
  // a class, so both must come up as "BorDlg".
  for (const Case& row : {Case{IDD_PLAIN, "Plain template"}, Case{IDD_PLAIN_EX, "Extended template"}}) {
    SCOPED_TRACE(row.caption);
    receivedInitParam = 0;
    Seen seen;
    EXPECT_EQ(RunAndPressOk(row.templateId, row.caption, &seen), kOkResult);
    EXPECT_EQ(receivedInitParam, kInitParam);
    EXPECT_EQ(seen.className, "BorDlg");
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"First text", "Second, longer text"}));
  }
}

TEST(DialogCallTest, TemplateNamingAClassKeepsIt)
{
  // The class uses DefDlgProc and reserves DLGWINDOWEXTRA bytes, as a dialog window class needs;
  // it is unregistered at the end so a later registration in the same process can succeed.
  WNDCLASS ownClass{};
  ownClass.lpfnWndProc = DefDlgProc;
  ownClass.cbWndExtra = DLGWINDOWEXTRA;
  ownClass.hInstance = GetModuleHandle(nullptr);
  ownClass.lpszClassName = "KitTestDialog";
  ASSERT_TRUE(RegisterClass(&ownClass));
  Seen seen;
  EXPECT_EQ(RunAndPressOk(IDD_OWN_CLASS, "Own class", &seen), kOkResult);
  EXPECT_EQ(seen.className, "KitTestDialog");
  UnregisterClass("KitTestDialog", GetModuleHandle(nullptr));
}

TEST(DialogCallTest, MissingTemplateFails)
{
  // Resource 999 is not present, so the call must fail with -1, as DialogBoxParam does.
  EXPECT_EQ(BwccDialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(999), nullptr, EndOnOkProc, 0),
            -1);
}

}  // namespace

}  // namespace bwcc_test
