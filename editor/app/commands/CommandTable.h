// Every command of the editor's two menus in one table: what runs it, when
// the Edit menu grays it, where its tool bar button stands and, for the
// first item of a popup, the popup's help text. The frame looks commands up
// here; nothing else keeps a list of command ids.
#pragma once

#include <cstddef>
#include <cstdint>

#include "EditMenuState.h"

class TMainFrame;

// Carries out a command on the frame and its active wave window.
using CommandHandler = void (*)(TMainFrame& frame);

struct CommandRow {
  int Id;
  // Null: the command is the MDI layer's (the Window menu); the frame
  // passes it on.
  CommandHandler Handler;
  EditRule Enable;
  // The tool bar button that sends the command, 0 for none, and its place in
  // the bar without files and with files open (from 1; 0 = not in that set).
  int ToolButton;
  uint8_t NoFileSlot;
  uint8_t FileSlot;
  // The help text of the popup this command opens as its first item; 0
  // when it is not a popup's first item.
  int PopupHelp;
};

// The rows, in the order of the menus.
extern const CommandRow kCommandRows[];
extern const size_t kCommandRowCount;

// The row of `id`, or null when no menu has the command.
const CommandRow* FindCommand(int id);
