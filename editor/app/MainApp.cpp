#include "MainApp.h"

#include "Bwcc.h"
#include "MainFrame.h"
#include "ProgramDevice.h"
#include "ResourceIds.h"
#include "WaveDevice.h"
#include "Zeltcc.h"

TWaveDevice* WaveDevice = nullptr;

TMainApp::TMainApp(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow)
    : TApplication("Vornel", instance, prevInstance, cmdLine, cmdShow)
{
}

TMainApp::~TMainApp()
{
  delete MainWindow;
  delete WaveDevice;
  WaveDevice = nullptr;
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
