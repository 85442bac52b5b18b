/*
 * Sets up the editor's application: the frame is made once both control libraries are loaded, and
 * is deleted when the application object goes.
 */
#include "MainApp.h"

#include "Bwcc.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "Zeltcc.h"

TMainApp::TMainApp(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow)
    : TApplication("Vornel", instance, prevInstance, cmdLine, cmdShow)
{
}

TMainApp::~TMainApp()
{
  delete MainWindow;
}

void TMainApp::InitMainWindow()
{
  BwccGetVersion();
  GETZELTVERSION();
  MainWindow = new TMainFrame("Vornel", MAKEINTRESOURCE(IDM_NO_FILE));
}

void TMainApp::InitInstance()
{
  TApplication::InitInstance();
  HAccTable = LoadAccelerators(hInstance, MAKEINTRESOURCE(IDA_MAIN));
}
