#include "HelpCommands.h"

#include <string>

#include "AboutDialog.h"
#include "CommandSupport.h"
#include "MainFrame.h"
#include "owl/Application.h"

namespace {

constexpr char kHelpFile[] = "VORNEL.HLP";
constexpr char kHelpOnHelpFile[] = "WINHELP.HLP";
constexpr UINT kWindowsDirectorySize = 144;
constexpr char kNoHelpOnHelp[] = "Unable to access the Help Using Help file";

// The help-on-help file in `windowsDirectory`: one backslash between the
// two, none added when the directory ends with one (a root such as C:\).
std::string HelpOnHelpPath(const std::string& windowsDirectory)
{
  std::string path = windowsDirectory;
  if (path.empty() || path.back() != '\\')
    path += '\\';
  return path + kHelpOnHelpFile;
}

}  // namespace

HelpPlatform TheHelpPlatform = {WinHelpA, GetWindowsDirectoryA};

void HelpIndex(TMainFrame& frame)
{
  TheHelpPlatform.Help(frame.HWindow, kHelpFile, HELP_INDEX, 0);
}

void HelpUsing(TMainFrame& frame)
{
  char directory[kWindowsDirectorySize] = "";
  TheHelpPlatform.WindowsDirectory(directory, sizeof directory);
  const std::string path = HelpOnHelpPath(directory);
  if (!TheHelpPlatform.Help(frame.HWindow, path.c_str(), HELP_HELPONHELP, 0))
    ShowMessage(frame, kNoHelpOnHelp);
}

void HelpAbout(TMainFrame& frame)
{
  frame.GetApplication()->ExecDialog(new TAboutDialog(&frame));
}
