// Every Effects and Tools command on a document of 64 M samples, once
// through the editor's frame (the command as the menu sends it; a dialog is
// answered with OK at once, and the time runs from that OK: the dialog's
// end, the transform, the window marked modified and redrawn) and once as
// the core's transform with the same values on the same samples, and the ratio of the two
// times; also how often the wave view painted during each command. Not a
// test: run it by hand under Wine, see docs/performance.md.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <functional>
#include <string>

#include "CommandIds.h"
#include "EditOperations.h"
#include "BenchFrame.h"
#include "ResourceIds.h"
#include "WaveWindow.h"

namespace {

constexpr uint32_t kSamples = 64u << 20;
constexpr int kRounds = 5;

LARGE_INTEGER Now()
{
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

double Seconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

// --- Answering a dialog at once, from inside its own modal loop ---------------

const char* dialogCaption = nullptr;  // the dialog to answer
WORD dialogAnswer = IDOK;             // the button that answers it
LARGE_INTEGER answered;               // when it was answered
UINT_PTR answerTimer = 0;

BOOL CALLBACK FindCaption(HWND window, LPARAM found)
{
  char text[64] = "";
  GetWindowText(window, text, sizeof text);
  if (IsWindowVisible(window) && dialogCaption && std::string(text) == dialogCaption) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK Answer(HWND, UINT, UINT_PTR, DWORD)
{
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindCaption, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog)
    return;
  KillTimer(nullptr, answerTimer);
  answered = Now();
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(dialogAnswer, BN_CLICKED),
              reinterpret_cast<LPARAM>(GetDlgItem(dialog, dialogAnswer)));
}

// The command as the menu sends it; a dialog is answered with `answer` and
// the time runs from there.
double RunCommand(HWND frame, int command, const char* caption, WORD answer)
{
  dialogCaption = caption;
  dialogAnswer = answer;
  LARGE_INTEGER start = Now();
  if (caption)
    answerTimer = SetTimer(nullptr, 0, 1, Answer);
  SendMessage(frame, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  const LARGE_INTEGER end = Now();
  return Seconds(caption ? answered : start, end);
}

// --- Counting the view's paints ------------------------------------------------

int viewPaints = 0;
WNDPROC viewProc = nullptr;

LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_PAINT)
    ++viewPaints;
  return CallWindowProc(viewProc, window, message, wParam, lParam);
}

// One command: its menu id, its dialog's caption (or none) and the core's
// transform with the values the dialog's first settings give.
struct Row {
  const char* name;
  int command;
  const char* caption;
  std::function<void(TWaveDocument&, TSampleArray&, const MarkedBlock*)> core;
};

}  // namespace

int main()
{
  apptest::FrameApp app;
  benchtest::BenchFrame bench(app, kSamples);
  if (!bench.window)
    return 1;
  TMainFrame* frame = bench.frame;
  TWaveWindow* window = bench.window;
  // A view of a usual size, so that each command's redraw is timed too; the
  // frame lays its windows out as their messages come.
  MoveWindow(frame->HWindow, 0, 0, 800, 600, TRUE);
  MoveWindow(window->HWindow, 0, 0, 700, 400, TRUE);
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  UpdateWindow(window->HWindow);
  HWND view = window->GetView()->HWindow;
  RECT area;
  GetClientRect(view, &area);
  std::printf("wave view %ld x %ld pixels\n", area.right, area.bottom);
  viewProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountPaints)));
  benchtest::CoreDocument core(bench.path);

  using Doc = TWaveDocument;
  using Samples = TSampleArray;
  using Range = const MarkedBlock*;
  const Row rows[] = {
      {"Reverse", CM_EFFECT_REVERSE, nullptr, [](Doc&, Samples& s, Range r) { s.Reverse(r); }},
      {"Invert", CM_EFFECT_INVERT, nullptr, [](Doc&, Samples& s, Range r) { s.Invert(r); }},
      {"Volume Ramp", CM_EFFECT_VOLUME_RAMP, "Volume Ramp",
       [](Doc&, Samples& s, Range r) { s.VolumeRamp(25, 75, r); }},
      {"Echo", CM_EFFECT_ECHO, "Echo", [](Doc&, Samples& s, Range r) { s.Echo(0, 50, 100, r); }},
      {"Ring Modulate", CM_EFFECT_RING_MODULATE, nullptr,
       [](Doc&, Samples& s, Range r) { s.RingModulate(r); }},
      {"Set Volume", CM_TOOL_SET_VOLUME, "Set Volume",
       [](Doc& d, Samples& s, Range) { Edit::SetVolume(d, s, Edit::VolumeNumerator(0.7f)); }},
      {"Max Volume", CM_TOOL_MAX_VOLUME, nullptr,
       [](Doc&, Samples& s, Range r) { s.MaxVolume(r); }},
      {"Noise Gate", CM_TOOL_NOISE_GATE, "Noise Gate",
       [](Doc& d, Samples& s, Range) { Edit::NoiseGate(d, s, 5); }},
      {"Quantize", CM_TOOL_QUANTIZE, "Quantize",
       [](Doc&, Samples& s, Range r) { s.Quantize(8, r); }},
      {"Silence", CM_EFFECT_SILENCE, nullptr,
       [](Doc& d, Samples& s, Range) { Edit::Silence(d, s); }},
      {"Add Samples (1000)", CM_TOOL_ADD_SAMPLES, "Add Samples",
       [](Doc& d, Samples& s, Range) { Edit::AddSamples(d, s, 1000); }},
      {"Sampling Rate", CM_TOOL_SAMPLING_RATE, "Set Sampling Rate",
       [](Doc& d, Samples&, Range) { d.SetSampleRate(11025); }},
  };
  // The dialogs' texts that give the core's values. Set Volume's first text,
  // 1.00, would leave every sample as it is and time no transform at all.
  std::snprintf(frame->DialogSettings.SetVolume.Factor,
                sizeof frame->DialogSettings.SetVolume.Factor, "0.7");
  std::snprintf(frame->DialogSettings.AddSamples.Count,
                sizeof frame->DialogSettings.AddSamples.Count, "1000");

  // Every row starts from the file's samples in both documents, so that
  // the comparison of the two means something: the rounds of Ring
  // Modulate alone leave nothing but silence, on which most transforms
  // agree whatever they compute.
  const WaveBuffer& opened = *window->GetDocument()->GetBuffer();
  const std::string original(opened.Header->lpData, opened.SampleCount);
  const auto restore = [&original](const WaveBuffer& buffer) {
    if (buffer.SampleCount == original.size())
      std::memcpy(buffer.Header->lpData, original.data(), original.size());
  };

  // A dialog's own end (its window going, the frame repainted under it) is
  // the same with OK and with Cancel; the time of a Cancel is taken off.
  std::printf(
      "64 M samples, best of %d   frame ms   core ms   ratio  paints  dialog end ms  same\n",
      kRounds);
  for (const Row& row : rows) {
    double viaFrame = 1e9, direct = 1e9, dialogEnd = row.caption ? 1e9 : 0;
    int paints = 0;
    restore(*window->GetDocument()->GetBuffer());
    restore(*core.document.GetBuffer());
    for (int round = 0; round < kRounds; ++round) {
      if (row.caption)
        dialogEnd =
            std::min(dialogEnd, RunCommand(frame->HWindow, row.command, row.caption, IDCANCEL));
      viewPaints = 0;
      viaFrame = std::min(viaFrame, RunCommand(frame->HWindow, row.command, row.caption, IDOK));
      paints = std::max(paints, viewPaints);

      const LARGE_INTEGER coreStart = Now();
      row.core(core.document, *core.samples, Edit::EffectRange(core.document));
      direct = std::min(direct, Seconds(coreStart, Now()));
    }
    viaFrame -= dialogEnd;
    const WaveBuffer& framed = *window->GetDocument()->GetBuffer();
    const WaveBuffer& alone = *core.document.GetBuffer();
    const bool same =
        framed.SampleCount == alone.SampleCount &&
        std::memcmp(framed.Header->lpData, alone.Header->lpData, framed.SampleCount) == 0;
    std::printf("%-24s %9.1f %9.1f %7.2f %7d %10.1f  %s\n", row.name, viaFrame * 1e3, direct * 1e3,
                viaFrame / direct, paints, dialogEnd * 1e3, same ? "yes" : "NO");
  }
  SetWindowLongPtr(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(viewProc));
  return 0;
}
