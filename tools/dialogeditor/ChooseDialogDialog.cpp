// The choice of the dialog to design among the script's: a list of their
// names and captions; OK or a double-click chooses.
#include "EditorDialogFields.h"
#include "EditorDialogIds.h"
#include "PropertiesDialogs.h"

namespace {

// Where the captions start in the list, in dialog units: past most names.
constexpr int kCaptionColumn = 96;

class ChooseDialogDialog : public EditorDialog {
 public:
  ChooseDialogDialog(const ResourceScript& script, int current) : script(script), chosen(current) {}

  void OnInit(HWND dialog) override
  {
    HWND list = GetDlgItem(dialog, IDC_DIALOG_LIST);
    int tabStop = kCaptionColumn;
    SendMessage(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    for (const DialogResource& resource : script.dialogs) {
      const std::string line = resource.name.text + "\t" + resource.caption.value_or("");
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    SendMessage(list, LB_SETCURSEL, chosen, 0);
  }

  bool OnOk(HWND dialog) override
  {
    const LRESULT selected = SendDlgItemMessage(dialog, IDC_DIALOG_LIST, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
      return false;
    chosen = static_cast<int>(selected);
    return true;
  }

  void OnCommand(HWND dialog, int id, int code) override
  {
    if (id == IDC_DIALOG_LIST && code == LBN_DBLCLK)
      ConfirmEditorDialog(dialog);
  }

  const ResourceScript& script;
  int chosen;
};

}  // namespace

int ChooseDialog(HWND owner, const ResourceScript& script, int current)
{
  ChooseDialogDialog choice(script, current);
  return RunEditorDialog(owner, IDD_CHOOSE_DIALOG, choice) ? choice.chosen : -1;
}
