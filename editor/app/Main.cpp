// Entry of the editor. A second copy only brings the running one to the
// top; the first runs the application until its frame is closed, and its
// exit status is that of the message loop. The command line is not used.
#include <windows.h>

#include "MainApp.h"
#include "SingleInstance.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int show)
{
  if (ActivateRunningCopy())
    return 0;
  TMainApp app(instance, prevInstance, cmdLine, show);
  return app.Run();
}
