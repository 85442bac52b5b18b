/*
 * Builds the fixtures the device tests share. A Sound owns a sample block, a header and a format,
 * and its WaveBuffer points at all three. FillDocument gives a TWaveDocument 8-bit mono samples
 * followed by two marker bytes. TestFrame makes an MDI frame and client window for the device's
 * media window, and it calls RegisterFrameClass first, which registers the window class once per
 * process.
 */
#include "DeviceTesting.h"

#include <algorithm>

namespace vornel::test {

namespace {

constexpr const char* kFrameClass = "VNAudioTestFrame";

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // The frame's first child is passed as its MDI client; while the frame itself is being created,
  // it has no child yet.
  return DefFrameProc(window, GetWindow(window, GW_CHILD), message, wParam, lParam);
}

void RegisterFrameClass()
{
  HINSTANCE instance = GetModuleHandle(nullptr);
  WNDCLASSA windowClass{};
  // A second TestFrame in the same process finds the class already registered and leaves it as it
  // is.
  if (GetClassInfoA(instance, kFrameClass, &windowClass))
    return;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
  windowClass.lpfnWndProc = FrameProc;
  windowClass.lpszClassName = kFrameClass;
  RegisterClassA(&windowClass);
}

}  // namespace

Sound::Sound(uint32_t samples, uint16_t bitsPerSample)
    : block(samples + 2), buffer{&header, &format, 1, samples}
{
  // Each byte is i * 7 cut to a char (0, 7, 14, …), and the two bytes past the samples are filled
  // as well.
  for (uint32_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7);
  header.lpData = block.data();
  header.dwBufferLength = samples;
  format.wf.wFormatTag = WAVE_FORMAT_PCM;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = 8000;
  // Block align is bytes per sample: 8 bits give 1, 16 bits give 2, and fewer than 8 bits give 0.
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
  // These marker bytes lie past the length: if a test still finds 1 and 2 here, nothing wrote
  // beyond dwBufferLength.
  block[count] = 1;
  block[count + 1] = 2;
  WaveBuffer& buffer = *doc.GetBuffer();
  buffer.Header->dwBufferLength = buffer.Header->dwBytesRecorded = count;
  buffer.SampleCount = count;
  buffer.HasData = 1;
  // The fields are the tag, 1 channel, 8000 samples a second, 8000 bytes a second and a block
  // align of 1, which fits one byte per sample.
  buffer.Format->wf = {WAVE_FORMAT_PCM, 1, 8000, 8000, 1};
  buffer.Format->wBitsPerSample = 8;
  return block;
}

TestFrame::TestFrame()
{
  RegisterFrameClass();
  HINSTANCE instance = GetModuleHandle(nullptr);
  frame_ = CreateWindowA(kFrameClass, "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 500,
                         400, nullptr, nullptr, instance, nullptr);
  // There is no window menu, and MDI children would be numbered from 1000.
  CLIENTCREATESTRUCT clientCreate{nullptr, 1000};
  client_ = CreateWindowA("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 500,
                          300, frame_, nullptr, instance, &clientCreate);
  ShowWindow(frame_, SW_SHOWNOACTIVATE);
}

TestFrame::~TestFrame()
{
  // Destroying the frame also destroys its client and any child window the device created in it.
  DestroyWindow(frame_);
}

}  // namespace vornel::test
