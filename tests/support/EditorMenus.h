// The editor's menus as the users see them: every command with its id, its
// menu text and its status-bar help text; the two menu bars item by item;
// the help texts of the popups. The resource, string and frame tests check
// the editor against these tables.
#pragma once

#include <vector>

namespace vornel::test {

struct Command {
  int id;
  const char* menuText;
  const char* helpText;  // nullptr: the command has no help text
};

inline constexpr Command kCommands[] = {
    {24329, "&New", "Create a new file"},
    {24330, "&Open...", "Open an existing file"},
    {24333, "&Save", "Save the currently active file"},
    {24334, "Save &as...", "Save the file with a new name"},
    {101, "E&xit", "Quit Vornel"},
    {24340, "E&xit", nullptr},
    {160, "&Undo\tCtrl+Z", "Undo the last change"},
    {161, "&Redo\tCtrl+Y", "Redo the last undone change"},
    {24320, "Cu&t\tShift+Del", "Remove marked samples from the waveform"},
    {150, "Cut &Unmarked Areas", "Remove all unmarked samples from the waveform"},
    {24321, "&Copy\tShift+Ins", "Copy samples to the clipboard"},
    {24322, "&Paste\tCtrl+Ins", "Copy samples from the clipboard"},
    {153, "Paste &Mix", "Mix in samples from the clipboard"},
    {154, "P&aste RingMod", "Paste samples with Ring Modulation"},
    {155, "&Repeat Marked Block", "Repeat the marked block of samples"},
    {156, "Set Marked &Block", "Create or modify a marked block"},
    {24324, "C&lear", "Clear the waveform of a marked block"},
    {158, "&Select All", "Mark the entire waveform"},
    {201, "&Play", "Play the currently active file"},
    {202, "&Record", "Record over the currently active file"},
    {203, "Pau&se", "Pause playback or recording"},
    {204, "&Stop", "Stop playback or recording"},
    {206, "&Media Controller...", "Open the Media Controller window"},
    {250, "&Reverse", "Reverse the order of samples in the waveform"},
    {251, "&Invert", "Make each sample the opposite of itself"},
    {252, "Volume R&amp...", "Change volume from one level to another"},
    {253, "&Silence", "Change all marked samples to silence"},
    {254, "&Echo...", "Add an echo to the waveform"},
    {255, "&Ring Modulate", "Replace with sum and difference of waveform's frequencies"},
    {301, "&Sampling Rate...", "Set the sampling rate of the waveform"},
    {302, "Set &Volume...", "Set the overall volume of the waveform"},
    {303, "&Max Volume", "Maximize the volume of the waveform"},
    {304, "&Noise Gate...", "Change all low-volume samples to silence"},
    {305, "&Quantize...", "Change the resolution of the waveform"},
    {306, "&Add Samples", "Add empty samples to the waveform"},
    {401, "&Input Device", "Select a new recording device"},
    {402, "&Output Device", "Select a new playback device"},
    {24337, "&Cascade", "Cascade the currently open windows"},
    {24336, "&Tile", "Tile the currently open windows"},
    {24335, "Arrange &Icons", "Arrange all minimzed icons"},
    {24338, "Close All", "Close all open files"},
    {901, "&Index\tF1", "Index of all available Help topics"},
    {905, "&Using help", "Help with using the Help System"},
    {999, "&About...", "Information about Vornel"},
};

struct MenuPopup {
  const char* text;
  std::vector<int> items;  // command ids in menu order; 0 is a separator
};

struct MenuLayout {
  const char* name;
  int resource;
  std::vector<MenuPopup> popups;
  int firstRightAligned;  // the popup from which on the bar's items stand at its right end
};

inline const MenuLayout kMenuWithoutFiles{
    "menu without files",
    101,
    {{"&File", {24329, 24330, 0, 101}}, {"&Help", {901, 905, 0, 999}}},
    1};

inline const MenuLayout kMenuWithFiles{
    "menu with files",
    102,
    {{"&File", {24329, 24330, 24333, 24334, 0, 24340}},
     {"&Edit", {160, 161, 0, 24320, 150, 24321, 0, 24322, 153, 154, 155, 0, 156, 24324, 158}},
     {"Wave", {201, 202, 203, 204, 0, 206}},
     {"Effects", {250, 251, 252, 253, 254, 255}},
     {"Tools", {301, 302, 303, 304, 305, 0, 306}},
     {"Options", {401, 402}},
     {"&Window", {24337, 24336, 24335, 24338}},
     {"&Help", {901, 905, 0, 999}}},
    6};

// The help text of a popup, found by the command id of its first item.
struct PopupHelp {
  int firstItem;
  int string;
  const char* text;
};

inline constexpr PopupHelp kPopupHelp[] = {
    {24329, 108, "Open, close, or save waveform data"},
    {160, 111, "Perform Cut and Paste operations "},
    {201, 106, "Play or record waveform data"},
    {250, 112, "Add special effects to the waveform"},
    {301, 113, "Tools for processing waveform data"},
    {401, 107, "Configure Vornel for your setup"},
    {24337, 110, "Manipulate the currently open windows"},
    {901, 109, "Get help on any topic"},
};

// The command with this id, or nullptr.
inline const Command* FindCommand(int id)
{
  for (const Command& command : kCommands) {
    if (command.id == id)
      return &command;
  }
  return nullptr;
}

// The help of the popup whose first item is `firstItem`, or nullptr.
inline const PopupHelp* FindPopupHelp(int firstItem)
{
  for (const PopupHelp& help : kPopupHelp) {
    if (help.firstItem == firstItem)
      return &help;
  }
  return nullptr;
}

}  // namespace vornel::test
