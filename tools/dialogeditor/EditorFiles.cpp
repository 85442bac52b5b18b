// The dialog editor's files: New, Open, Save and Save As of resource
// scripts, the question whether to save a changed design first, and the
// caption that names the file. A save writes a temporary file beside the
// script and renames it over the script, so a failed save loses nothing.
#include <windows.h>

#include <commdlg.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "DialogEditor.h"
#include "EditorState.h"
#include "PropertiesDialogs.h"
#include "ScriptReader.h"
#include "ScriptWriter.h"

namespace {

constexpr char kUntitled[] = "Untitled";
constexpr char kModifiedMark[] = " *";
constexpr char kFilter[] = "Resource scripts (*.rc)\0*.rc\0All files (*.*)\0*.*\0";
constexpr char kDefaultExtension[] = "rc";
constexpr char kTemporaryPrefix[] = "dlg";
constexpr int kFileNameChars = MAX_PATH;

std::optional<std::string> FileText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder of `path` with its final separator, or "" for a bare name.
std::string FolderOf(const std::string& path)
{
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
  return path.empty() ? kUntitled : path.substr(FolderOf(path).size());
}

void ShowProblem(const EditorState& state, const std::string& text)
{
  MessageBox(state.main, text.c_str(), kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
}

// Writes the script to `path` through a temporary file in the same folder.
bool WriteScript(const std::string& text, const std::string& path)
{
  const std::string folder = FolderOf(path);
  char temporary[kFileNameChars];
  if (!GetTempFileName(folder.empty() ? "." : folder.c_str(), kTemporaryPrefix, 0, temporary))
    return false;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out && MoveFileEx(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFile(temporary);
  return false;
}

bool SaveTo(EditorState& state, const std::string& path)
{
  if (!WriteScript(WriteResourceScript(state.design->Script()), path)) {
    ShowProblem(state, "Cannot save " + NameOf(path) + ".");
    return false;
  }
  state.path = path;
  state.design->MarkSaved();
  ShowCaption(state);
  return true;
}

// The name the user chose in the Open or Save As dialog, or "" when cancelled.
std::string AskFileName(const EditorState& state, bool save)
{
  char path[kFileNameChars] = "";
  OPENFILENAME dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = state.main;
  dialog.lpstrFilter = kFilter;
  dialog.lpstrFile = path;
  dialog.nMaxFile = kFileNameChars;
  dialog.lpstrDefExt = kDefaultExtension;
  dialog.lpstrTitle = save ? kSaveAsTitle : kOpenTitle;
  // The program's current folder stays where it was.
  dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileName(&dialog) : GetOpenFileName(&dialog);
  return chosen ? path : "";
}

// The script of `path` with the headers it includes in quotes read from its
// folder; empty, after telling the user why, when it cannot be read or holds
// no dialog to design.
std::optional<ResourceScript> ReadScriptFile(const EditorState& state, const std::string& path)
{
  const std::optional<std::string> text = FileText(path);
  if (!text) {
    ShowProblem(state, "Cannot read " + NameOf(path) + ": the file cannot be opened.");
    return std::nullopt;
  }
  const std::string folder = FolderOf(path);
  ScriptReading reading = ReadResourceScript(
      *text, [&folder](const std::string& name) { return FileText(folder + name); });
  if (!reading.script) {
    ShowProblem(state, "Cannot read " + NameOf(path) + ": line " +
                           std::to_string(reading.errorLine) + ": " + reading.error);
    return std::nullopt;
  }
  if (reading.script->dialogs.empty()) {
    ShowProblem(state, "Cannot read " + NameOf(path) + ": it holds no dialog.");
    return std::nullopt;
  }
  return std::move(reading.script);
}

}  // namespace

bool AskToSave(EditorState& state)
{
  if (!state.design->Modified())
    return true;
  HWND main = state.main;
  const std::string question = "Save changes to " + NameOf(state.path) + "?";
  const int answer =
      MessageBox(main, question.c_str(), kEditorCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (!EditorAlive(main, &state) || answer == IDCANCEL)
    return false;
  return answer == IDNO || SaveScript(state);
}

void NewScript(EditorState& state)
{
  if (AskToSave(state))
    TakeDesign(state, std::make_unique<Design>(NewResourceScript()), "");
}

void OpenScript(EditorState& state)
{
  HWND main = state.main;
  if (!AskToSave(state))
    return;
  const std::string path = AskFileName(state, false);
  if (path.empty() || !EditorAlive(main, &state))
    return;
  std::optional<ResourceScript> script = ReadScriptFile(state, path);
  if (!script || !EditorAlive(main, &state))
    return;
  int chosen = 0;
  if (script->dialogs.size() > 1) {
    chosen = ChooseDialog(main, *script, 0);
    if (chosen < 0 || !EditorAlive(main, &state))
      return;
  }
  auto design = std::make_unique<Design>(std::move(*script));
  if (chosen > 0)
    design->ChooseDialog(chosen);
  TakeDesign(state, std::move(design), path);
}

bool SaveScript(EditorState& state)
{
  return state.path.empty() ? SaveScriptAs(state) : SaveTo(state, state.path);
}

bool SaveScriptAs(EditorState& state)
{
  HWND main = state.main;
  const std::string path = AskFileName(state, true);
  return !path.empty() && EditorAlive(main, &state) && SaveTo(state, path);
}

void ShowCaption(EditorState& state)
{
  const std::string caption = NameOf(state.path) +
                              (state.design->Modified() ? kModifiedMark : "") + " - " +
                              kEditorCaption;
  SetWindowText(state.main, caption.c_str());
}
