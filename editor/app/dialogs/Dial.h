// The editor's object for a dial control ("DialClass" of ZELTCC.DLL) in a
// dialog. Dialog code treats it much like a scroll bar, but its value and
// range live in the dial and are reached through the library's functions;
// the scroll-bar members it inherits (set-up, transfer) work on words the
// dial never looks at. It keeps no state of its own.
//
// The dial reports each turn to the dialog with WM_VSCROLL; the object
// leaves those reports to the dialog's HandleCommand with the dial's id.
#pragma once

#include <cstdint>

#include "owl/Controls.h"

class TDial : public TScrollBar {
 public:
  // Binds to the dial with `resourceId` in the parent dialog's template.
  TDial(TWindowsObject* parent, int resourceId);
  // An empty dial without parent or window: what an object stream builds
  // before it reads a dial. The dial is known to object streams as "TDial";
  // the editor itself streams none.
  TDial();

  const char* GetClassName() override { return "DialClass"; }

  void SetRange(int16_t low, int16_t high, int16_t redraw);
  void GetRange(int16_t& low, int16_t& high);
  int16_t GetPosition();
  // Clamps `position` into the range and moves the dial there, repainting
  // it, unless it is there already. Sends no notification.
  void SetPosition(int16_t position);

 protected:
  // Every report goes on to the dialog.
  bool HandleNotification(TMessage& msg) override;
};
