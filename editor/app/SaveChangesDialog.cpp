#include "SaveChangesDialog.h"

#include "ResourceIds.h"
#include "owl/Controls.h"

TSaveChangesDialog::TSaveChangesDialog(TWindowsObject* parent, const char* fileName)
    : TCenteredDialog(parent, IDD_SAVE_CHANGES)
{
  // The name sits centred between "The File:" and "Contains unsaved work.".
  auto* name = new TBStatic(this, -1, fileName, 70, 35, 130, 16, 0);
  name->Attr.Style |= SS_CENTER;
}

void TSaveChangesDialog::HandleCommand(int id, TMessage& msg)
{
  if ((id == IDYES || id == IDNO) && HIWORD(msg.WParam) == BN_CLICKED) {
    CloseWindow(id);
    return;
  }
  TCenteredDialog::HandleCommand(id, msg);
}
