/*
 * Supplies what the pane tests share: a popup host window that records commands sent without a
 * control and marked-block messages, and can hand each block on to a document. Helpers build an
 * 8-bit mono document in memory from given samples or from a sine. LoadKit loads BWCC.DLL at most
 * once per process.
 */
#include "PanesFixtures.h"

#include <cmath>
#include <cstring>

#include "WaveBox.h"

namespace panestest {

HostWindow::HostWindow(int width, int height) : TWindow(nullptr, "Panes")
{
  Attr.Style = WS_POPUP | WS_CLIPCHILDREN;
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = width;
  Attr.H = height;
}

void HostWindow::HandleMessage(TMessage& msg)
{
  // LParam 0 means the command came from no control window; only the id in the low word is kept.
  if (msg.Message == WM_COMMAND && msg.LParam == 0) {
    Commands.push_back(LOWORD(msg.WParam));
    msg.Result = 0;
    return;
  }
  if (msg.Message == WM_WAVEBLOCK) {
    // LParam points to the sender's block, which push_back copies into Blocks.
    const auto& block = *reinterpret_cast<const MarkedBlock*>(msg.LParam);
    Blocks.push_back(block);
    if (KeepBlocks)
      KeepBlocks->SetMarkedBlock(block);
    msg.Result = 0;
    return;
  }
  TWindow::HandleMessage(msg);
}

HWND Show(HostWindow& host)
{
  host.Create();
  // Shown without activating it: under Wine without a window manager,
  // destroying a window that was activated as it appeared takes seconds.
  ShowWindow(host.HWindow, SW_SHOWNOACTIVATE);
  UpdateWindow(host.HWindow);
  return host.HWindow;
}

std::unique_ptr<TWaveDocument> MakeDocument(DocumentHost& host, const std::vector<uint8_t>& samples)
{
  auto document = std::make_unique<TWaveDocument>(host);
  const auto count = static_cast<uint32_t>(samples.size());
  uint8_t* data = document->ResizeSamples(count + 2);
  std::memcpy(data, samples.data(), count);
  // Two spare samples past the end hold 128, the 8-bit silence level; the header and SampleCount
  // still report only count.
  data[count] = data[count + 1] = 128;
  WaveBuffer& buffer = *document->GetBuffer();
  buffer.Format->wf = {WAVE_FORMAT_PCM, 1, 11025, 11025, 1};
  buffer.Format->wBitsPerSample = 8;
  buffer.Header->dwBufferLength = count;
  buffer.Header->dwBytesRecorded = count;
  buffer.SampleCount = count;
  buffer.HasData = 1;
  return document;
}

std::vector<uint8_t> Sine(uint32_t count, double periods)
{
  const double kPi = 3.14159265358979323846;
  std::vector<uint8_t> samples(count);
  for (uint32_t i = 0; i < count; ++i)
    samples[i] =
        static_cast<uint8_t>(std::lround(128 + 100 * std::sin(2 * kPi * periods * i / count)));
  return samples;
}

bool LoadKit()
{
  static const bool loaded = LoadLibrary("BWCC.DLL") != nullptr;
  return loaded;
}

}  // namespace panestest
