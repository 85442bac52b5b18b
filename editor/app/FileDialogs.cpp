/*
 * Fills the common dialog record from a setup, runs the dialog and hands back the chosen path in
 * upper case; the string-table filter is turned from '|' separators into the zero-separated form
 * the dialog reads.
 */
#include "FileDialogs.h"

#include <algorithm>

#include "ResourceIds.h"

namespace {

using FileDialogCall = BOOL(WINAPI*)(OPENFILENAMEA*);

bool RunFileDialog(FileDialogCall call, const FileDialogSetup& setup, std::string& path)
{
  // The path comes back in this 256-byte buffer; the dialog fails rather than write a longer one.
  char fileName[kFileNameSize] = "";
  char fileTitle[kFileNameSize] = "";
  OPENFILENAMEA record{};
  record.lStructSize = sizeof record;
  record.hwndOwner = setup.Owner;
  record.lpstrFilter = setup.Filter;
  record.nFilterIndex = setup.FilterIndex;
  record.lpstrFile = fileName;
  record.nMaxFile = sizeof fileName;
  record.lpstrFileTitle = fileTitle;
  record.nMaxFileTitle = sizeof fileTitle;
  record.lpstrInitialDir = setup.InitialDir;
  record.Flags = setup.Flags;
  // On cancel or error, path is left untouched.
  if (!call(&record))
    return false;
  path = UpperCasePath(fileName);
  return true;
}

// The last separator of the directory part: a backslash, a slash, or the
// colon after a drive letter.
std::string::size_type DirectoryEnd(const std::string& path)
{
  return path.find_last_of("\\/:");
}

}  // namespace

bool LoadFileFilter(HINSTANCE module, char (&filter)[kFileNameSize])
{
  // LoadString's length leaves out the terminating zero, so that zero survives the replacement:
  // "A|*.WAV|" becomes "A\0*.WAV\0\0".
  const int length = LoadString(module, IDS_FILE_FILTER, filter, kFileNameSize);
  if (length == 0)
    return false;
  std::replace(filter, filter + length, '|', '\0');
  return true;
}

std::string DriveAndDirectory(const std::string& path)
{
  const std::string::size_type end = DirectoryEnd(path);
  // The separator is kept: "C:\SOUND\A.WAV" has its last backslash at index 8, giving the first 9
  // characters.
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string UpperCasePath(const std::string& path)
{
  std::string upper = path;
  if (!upper.empty())
    CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

bool ChooseOpenPath(const FileDialogSetup& setup, std::string& path)
{
  return RunFileDialog(GetOpenFileNameA, setup, path);
}

bool ChooseSavePath(const FileDialogSetup& setup, std::string& path)
{
  return RunFileDialog(GetSaveFileNameA, setup, path);
}
