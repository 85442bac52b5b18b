#include "DeviceTesting.h"

#include <algorithm>
#include <map>

namespace vornel::test {

namespace {

constexpr const char* kFrameClass = "VNAudioTestFrame";
constexpr const char* kChildClass = "VNAudioTestChild";

std::map<HWND, int>& Paints()
{
  static std::map<HWND, int> paints;
  return paints;
}

void CountPaint(HWND window)
{
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  ++Paints()[window];
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  const HWND client = GetWindow(window, GW_CHILD);
  if (message == WM_PAINT) {
    CountPaint(window);
    return 0;
  }
  return DefFrameProc(window, client, message, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_PAINT) {
    CountPaint(window);
    return 0;
  }
  return DefMDIChildProc(window, message, wParam, lParam);
}

void RegisterClasses()
{
  HINSTANCE instance = GetModuleHandle(nullptr);
  WNDCLASSA windowClass{};
  if (GetClassInfoA(instance, kFrameClass, &windowClass))
    return;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
  windowClass.lpfnWndProc = FrameProc;
  windowClass.lpszClassName = kFrameClass;
  RegisterClassA(&windowClass);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpfnWndProc = ChildProc;
  windowClass.lpszClassName = kChildClass;
  RegisterClassA(&windowClass);
}

}  // namespace

Sound::Sound(uint32_t samples, uint16_t bitsPerSample)
    : block(samples + 2), buffer{&header, &format, 1, samples}
{
  for (uint32_t i = 0; i < block.size(); ++i)
    block[i] = static_cast<char>(i * 7);
  header.lpData = block.data();
  header.dwBufferLength = samples;
  format.wf.wFormatTag = WAVE_FORMAT_PCM;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = 8000;
  format.wf.nBlockAlign = static_cast<WORD>(bitsPerSample / 8);
  format.wf.nAvgBytesPerSec = 8000u * format.wf.nBlockAlign;
  format.wBitsPerSample = bitsPerSample;
}

uint8_t* FillDocument(TWaveDocument& doc, const std::vector<uint8_t>& samples)
{
  const uint32_t count = static_cast<uint32_t>(samples.size());
  uint8_t* block = doc.ResizeSamples(count + 2);
  if (block == nullptr)
    return nullptr;
  std::copy(samples.begin(), samples.end(), block);
  block[count] = 1;
  block[count + 1] = 2;
  WaveBuffer& buffer = *doc.GetBuffer();
  buffer.Header->dwBufferLength = buffer.Header->dwBytesRecorded = count;
  buffer.SampleCount = count;
  buffer.HasData = 1;
  buffer.Format->wf = {WAVE_FORMAT_PCM, 1, 8000, 8000, 1};
  buffer.Format->wBitsPerSample = 8;
  return block;
}

TestFrame::TestFrame()
{
  RegisterClasses();
  HINSTANCE instance = GetModuleHandle(nullptr);
  frame_ = CreateWindowA(kFrameClass, "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 500,
                         400, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT clientCreate{nullptr, 1000};
  client_ = CreateWindowA("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                          500, 300, frame_, nullptr, instance, &clientCreate);
  MDICREATESTRUCTA childCreate{kChildClass, "Wave", instance, 0, 0, 300, 200, WS_VISIBLE, 0};
  child_ = reinterpret_cast<HWND>(
      SendMessage(client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&childCreate)));
  ShowWindow(frame_, SW_SHOWNOACTIVATE);
  PaintAll();
}

TestFrame::~TestFrame()
{
  DestroyWindow(frame_);
  Paints().clear();
}

void TestFrame::PaintAll() const
{
  RedrawWindow(frame_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int TestFrame::FramePaints() const
{
  return Paints()[frame_];
}

int TestFrame::ChildPaints() const
{
  return Paints()[child_];
}

}  // namespace vornel::test
