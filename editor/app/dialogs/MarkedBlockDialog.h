// "Set Marked Block": the marked block typed as two sample positions. It
// shows the document's sample count as the range the positions may take
// and refuses positions outside it, or two equal ones, with a message,
// staying open. Left above Right passes; the document orders them.
#pragma once

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "NumericEdit.h"
#include "owl/Controls.h"

class TMarkedBlockDialog : public TCenteredDialog {
 public:
  // `record` holds the left, right and total texts; only the first two are
  // copied back, on OK.
  TMarkedBlockDialog(TWindowsObject* parent, MarkedBlockRecord& record);

  // After the record is copied in, the total text shows in its static.
  void SetupWindow() override;
  // Checks Left, then Right, then that they differ.
  void Ok(TMessage& msg) override;

 private:
  MarkedBlockRecord& Record;
  TNumericEdit* LeftEdit;
  TNumericEdit* RightEdit;
  TStatic* TotalText;  // not part of the transfer
};
