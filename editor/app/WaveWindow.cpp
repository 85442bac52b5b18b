#include "WaveWindow.h"

#include <algorithm>
#include <string>

#include "ResourceIds.h"
#include "SaveChangesDialog.h"
#include "WaveDevice.h"
#include "owl/Application.h"

namespace {

// Every wave window opens at least this far from the client's top left.
constexpr int kMinX = 100;
constexpr int kMinY = 50;

}  // namespace

TWaveWindow::TWaveWindow(TWindowsObject* parent, WaveWindowFrame& frame, const char* title,
                         const WaveBuffer* newFile)
    : TWindow(parent, title), Frame(frame)
{
  // The default position (CW_USEDEFAULT, 0) lies above and left of the
  // minimum, so every window opens there; the size stays the default.
  Attr.X = std::max(Attr.X, kMinX);
  Attr.Y = std::max(Attr.Y, kMinY);

  Document = std::make_unique<TWaveDocument>(frame.GetDocumentHost());
  Samples = std::make_unique<TSampleArray>(*Document->GetBuffer(), Document->GetSampleStorage());
  // Until the first paint fits the view to the client area, it takes the
  // window's creation position and size.
  ViewRect = RECT{Attr.X, Attr.Y, Attr.W, Attr.H};
  View = new TWaveBox(this, ViewRect, Document.get(), true);

  if (newFile) {
    WaveBuffer& buffer = *Document->GetBuffer();
    *buffer.Format = *newFile->Format;
    buffer.Header->dwUser = 0;
    buffer.Header->dwFlags = 0;
    buffer.Header->dwLoops = 0;
    Document->Load(nullptr);
  }
}

void TWaveWindow::GetWindowClass(WNDCLASS& windowClass)
{
  TWindow::GetWindowClass(windowClass);
  windowClass.style |= CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
  windowClass.hIcon = LoadIcon(GetModule(), MAKEINTRESOURCE(IDI_WAVE_WINDOW));
  windowClass.hCursor = LoadCursor(nullptr, IDC_IBEAM);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

// The focus makes the MDI client activate the new window at once, so that
// the frame's active window is this one from here on. A window whose view
// could not be made is not shown in the frame: it goes again at once.
void TWaveWindow::SetupWindow()
{
  TWindow::SetupWindow();
  if (Status != 0)
    return;
  SetFocus(HWindow);
  SetCaption("Untitled");
  Ready = 1;
  Frame.ActiveWindowChanged();
}

void TWaveWindow::Paint(HDC /*dc*/, PAINTSTRUCT& /*paintInfo*/)
{
  GetClientRect(HWindow, &ViewRect);
  MoveWindow(View->HWindow, ViewRect.left, ViewRect.top, ViewRect.right - ViewRect.left,
             ViewRect.bottom - ViewRect.top, TRUE);
}

void TWaveWindow::ActivationResponse(bool active, bool iconic)
{
  TWindow::ActivationResponse(active, iconic);
  if (active && Ready)
    Frame.ActiveWindowChanged();
  View->ActivationResponse(active, iconic);
}

// Before the window goes, the frame lets go of its document: the wave device
// stops playing or recording it and the overview strip stops showing it.
void TWaveWindow::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_WAVEBLOCK:
      WMWaveBlock(*reinterpret_cast<const MarkedBlock*>(msg.LParam));
      return;
    case WM_DESTROY:
      Frame.WaveWindowGone(*Document);
      break;
  }
  TWindow::HandleMessage(msg);
}

// The view reports the block the mouse marked; the frame zooms the caption
// and enables the block's Edit commands.
void TWaveWindow::WMWaveBlock(const MarkedBlock& block)
{
  Document->SetMarkedBlock(block);
  Frame.ActiveWindowChanged();
}

// A change the history keeps leaves the point where the document was saved
// or loaded; one reported while the history still stands there (the marked
// block, or samples changed without an edit operation) is not in it, and
// only a save or load forgets it.
void TWaveWindow::DocumentChanged()
{
  if (Document->GetHistory().IsAtSavedPoint())
    ChangedOutsideHistory = true;
  Modified = 1;
  ShowChange();
}

void TWaveWindow::HistoryMoved()
{
  Modified = ChangedOutsideHistory || !Document->GetHistory().IsAtSavedPoint();
  ShowChange();
}

void TWaveWindow::ShowChange()
{
  if (Ready)
    Frame.ActiveWindowChanged();
  InvalidateRect(View->HWindow, nullptr, TRUE);
  UpdateWindow(View->HWindow);
}

void TWaveWindow::ResizeSamplesThrough(SampleStorage& storage)
{
  Samples = std::make_unique<TSampleArray>(*Document->GetBuffer(), storage);
}

void TWaveWindow::MarkUnmodified()
{
  Modified = 0;
  ChangedOutsideHistory = false;
}

bool TWaveWindow::LoadFile(const char* path)
{
  if (!Document->Load(path)) {
    Frame.WaveWindowClosed();
    ShutDownWindow();
    return false;
  }
  SetCaption(path);
  Samples = std::make_unique<TSampleArray>(*Document->GetBuffer(), Document->GetSampleStorage());
  DocumentChanged();
  MarkUnmodified();
  return true;
}

// A new name (Save As, or the name an untitled document asked for) shows
// at once in the caption and the file pane, even if the save failed.
SaveResult TWaveWindow::SaveFile(const char* path)
{
  const SaveResult result = Document->Save(path);
  if (result == SaveResult::Saved)
    MarkUnmodified();
  if (Ready)
    Frame.ActiveWindowChanged();
  return result;
}

int TWaveWindow::PlayLoopOff()
{
  WAVEHDR& header = *Document->GetBuffer()->Header;
  header.dwFlags &= ~(WHDR_BEGINLOOP | WHDR_ENDLOOP);
  header.dwLoops = 0;
  return Document->Play();
}

// A header that begins and ends the loop with every bit of the count set
// plays until the device is reset.
int TWaveWindow::PlayLoopOn()
{
  WAVEHDR& header = *Document->GetBuffer()->Header;
  header.dwLoops = 0xFFFFFFFF;
  header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
  return Document->Play();
}

// The step keeps the samples as they were before the recording; the frame
// ends it when the device has finished, and a recording that does not start
// leaves no step.
int TWaveWindow::Record()
{
  EditHistory& history = Document->GetHistory();
  history.BeginRecording(*Document);
  const int result = Document->Record();
  if (result == kRecordStarted)
    Frame.RecordingStarted(*Document);
  else
    history.EndRecording();
  return result;
}

// A save that does not succeed (a write error, or a name dialog cancelled)
// keeps the window open, so the work is not lost.
bool TWaveWindow::CanClose()
{
  if (Modified) {
    const std::string fileName = Document->GetTitle();
    switch (GetApplication()->ExecDialog(new TSaveChangesDialog(this, fileName.c_str()))) {
      case IDCANCEL:
        return false;
      case IDYES:
        if (Document->Save() != SaveResult::Saved)
          return false;
        MarkUnmodified();
        break;
    }
  }
  Frame.WaveWindowClosed();
  return true;
}
