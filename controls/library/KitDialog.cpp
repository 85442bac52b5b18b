/*
 * Shows the library's modal dialogs through the kit's dialog call, loaded from the library's
 * module.
 */
#include "KitDialog.h"

#include "Bwcc.h"
#include "Library.h"

INT_PTR RunKitDialog(LPCSTR name, HWND owner, DLGPROC procedure, LPARAM parameter)
{
  return BwccDialogBoxParam(LibInstance, name, owner, procedure, parameter);
}
