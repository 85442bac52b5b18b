/*
 * Binds the Add Samples count field to the record, so the count text passes between them.
 */
#include "AddSamplesDialog.h"

#include "NumericEdit.h"
#include "ResourceIds.h"

TAddSamplesDialog::TAddSamplesDialog(TWindowsObject* parent, AddSamplesRecord& record)
    : TCenteredDialog(parent, IDD_ADD_SAMPLES)
{
  new TNumericEdit(this, IDC_ADD_COUNT, sizeof record.Count, false);
  TransferBuffer = &record;
}
