/*
 * Holds the table that ties each menu command id to its handler, its Edit menu rule, its tool bar
 * button with that button's slots without and with open files, and a popup help string.
 * FindCommand looks a row up by id. Rows are grouped by menu, and only the first row of each group
 * carries a popup help id. Seven rows name a button. Without files only New and Open have nonzero
 * slots, 2 and 1; with files the seven buttons take slots 1 to 7.
 */
#include "CommandTable.h"

#include "CommandIds.h"
#include "EditCommands.h"
#include "EffectsCommands.h"
#include "FileCommands.h"
#include "HelpCommands.h"
#include "OptionsCommands.h"
#include "ResourceIds.h"
#include "ToolsCommands.h"
#include "WaveCommands.h"
#include "WindowCommands.h"

namespace {

// These are short names for the EditRule values in each row's third column; only the Edit rows use
// any rule other than kAlways.
constexpr EditRule kAlways = EditRule::Always;
constexpr EditRule kBlock = EditRule::NeedsBlock;
constexpr EditRule kBlockAndClip = EditRule::NeedsBlockAndClip;
constexpr EditRule kSamples = EditRule::NeedsSamples;
constexpr EditRule kUndo = EditRule::NeedsUndo;
constexpr EditRule kRedo = EditRule::NeedsRedo;

}  // namespace

// id, handler, Edit menu rule, tool bar button and its slots (no file, files),
// popup help
const CommandRow kCommandRows[] = {
    // File
    {CM_FILE_NEW, FileNew, kAlways, IDC_TOOL_NEW, 2, 3, IDS_POPUP_FILE},
    {CM_FILE_OPEN, FileOpen, kAlways, IDC_TOOL_OPEN, 1, 1, 0},
    {CM_FILE_SAVE, FileSave, kAlways, IDC_TOOL_SAVE, 0, 2, 0},
    {CM_FILE_SAVE_AS, FileSaveAs, kAlways, 0, 0, 0, 0},
    {CM_EXIT_NOFILE, Exit, kAlways, 0, 0, 0, 0},
    {CM_FILE_EXIT, Exit, kAlways, 0, 0, 0, 0},
    // Edit
    {CM_EDIT_UNDO, EditUndo, kUndo, 0, 0, 0, IDS_POPUP_EDIT},
    {CM_EDIT_REDO, EditRedo, kRedo, 0, 0, 0, 0},
    {CM_EDIT_CUT, EditCut, kBlock, 0, 0, 0, 0},
    {CM_EDIT_CUT_UNMARKED, EditCutUnmarkedAreas, kBlock, 0, 0, 0, 0},
    {CM_EDIT_COPY, EditCopy, kBlock, 0, 0, 0, 0},
    {CM_EDIT_PASTE, EditPaste, kBlockAndClip, 0, 0, 0, 0},
    {CM_EDIT_PASTE_MIX, EditPasteMix, kBlockAndClip, 0, 0, 0, 0},
    {CM_EDIT_PASTE_RINGMOD, EditPasteRingMod, kBlockAndClip, 0, 0, 0, 0},
    {CM_EDIT_REPEAT_BLOCK, EditRepeatMarkedBlock, kBlock, 0, 0, 0, 0},
    {CM_EDIT_SET_BLOCK, EditSetMarkedBlock, kSamples, 0, 0, 0, 0},
    {CM_EDIT_CLEAR, EditClear, kBlock, 0, 0, 0, 0},
    {CM_EDIT_SELECT_ALL, EditSelectAll, kSamples, 0, 0, 0, 0},
    // Wave
    {CM_WAVE_PLAY, WavePlay, kAlways, IDC_TOOL_PLAY, 0, 4, IDS_POPUP_WAVE},
    {CM_WAVE_RECORD, WaveRecord, kAlways, 0, 0, 0, 0},
    {CM_WAVE_PAUSE, WavePause, kAlways, IDC_TOOL_PAUSE, 0, 5, 0},
    {CM_WAVE_STOP, WaveStop, kAlways, IDC_TOOL_STOP, 0, 6, 0},
    {CM_WAVE_CONTROLLER, WaveController, kAlways, IDC_TOOL_CONTROLLER, 0, 7, 0},
    // Effects
    {CM_EFFECT_REVERSE, EffectReverse, kAlways, 0, 0, 0, IDS_POPUP_EFFECTS},
    {CM_EFFECT_INVERT, EffectInvert, kAlways, 0, 0, 0, 0},
    {CM_EFFECT_VOLUME_RAMP, EffectVolumeRamp, kAlways, 0, 0, 0, 0},
    {CM_EFFECT_SILENCE, EffectSilence, kAlways, 0, 0, 0, 0},
    {CM_EFFECT_ECHO, EffectEcho, kAlways, 0, 0, 0, 0},
    {CM_EFFECT_RING_MODULATE, EffectRingModulate, kAlways, 0, 0, 0, 0},
    // Tools
    {CM_TOOL_SAMPLING_RATE, ToolSamplingRate, kAlways, 0, 0, 0, IDS_POPUP_TOOLS},
    {CM_TOOL_SET_VOLUME, ToolSetVolume, kAlways, 0, 0, 0, 0},
    {CM_TOOL_MAX_VOLUME, ToolMaxVolume, kAlways, 0, 0, 0, 0},
    {CM_TOOL_NOISE_GATE, ToolNoiseGate, kAlways, 0, 0, 0, 0},
    {CM_TOOL_QUANTIZE, ToolQuantize, kAlways, 0, 0, 0, 0},
    {CM_TOOL_ADD_SAMPLES, ToolAddSamples, kAlways, 0, 0, 0, 0},
    // Options
    {CM_OPTION_INPUT_DEVICE, OptionInputDevice, kAlways, 0, 0, 0, IDS_POPUP_OPTIONS},
    {CM_OPTION_OUTPUT_DEVICE, OptionOutputDevice, kAlways, 0, 0, 0, 0},
    // Window: the MDI layer cascades, tiles and arranges; the frame closes
    // all, keeping its count of open files.
    {CM_WINDOW_CASCADE, nullptr, kAlways, 0, 0, 0, IDS_POPUP_WINDOW},
    {CM_WINDOW_TILE, nullptr, kAlways, 0, 0, 0, 0},
    {CM_WINDOW_ARRANGE_ICONS, nullptr, kAlways, 0, 0, 0, 0},
    {CM_WINDOW_CLOSE_ALL, CloseAll, kAlways, 0, 0, 0, 0},
    // Help
    {CM_HELP_INDEX, HelpIndex, kAlways, 0, 0, 0, IDS_POPUP_HELP},
    {CM_HELP_USING, HelpUsing, kAlways, 0, 0, 0, 0},
    {CM_HELP_ABOUT, HelpAbout, kAlways, 0, 0, 0, 0},
};
// The row count comes from the array's size, so a new row needs only its line in the table.
const size_t kCommandRowCount = sizeof kCommandRows / sizeof kCommandRows[0];

// Scans the rows in order, so an id that appeared twice would find the earlier row. Exit is
// reached through two ids, CM_EXIT_NOFILE and CM_FILE_EXIT, each with its own row.
const CommandRow* FindCommand(int id)
{
  for (size_t i = 0; i < kCommandRowCount; ++i) {
    // A found row's handler may itself be null, as in three of the Window rows.
    if (kCommandRows[i].Id == id)
      return &kCommandRows[i];
  }
  // An id with no row gives null.
  return nullptr;
}
