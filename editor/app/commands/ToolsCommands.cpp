/*
 * Handlers of the Tools menu. Each finds the active wave window and runs its dialog through Run,
 * with a record from frame.DialogSettings. Most then hand the core's operation to RunOnRange.
 * Sampling Rate and Add Samples instead call their operation directly between SetBusy calls and
 * pass the result to Finish. Numeric fields are texts, parsed by DecimalValue or RealValue after
 * the dialog closes.
 */
#include "ToolsCommands.h"

#include <string>

#include "AddSamplesDialog.h"
#include "CommandSupport.h"
#include "NoiseGateDialog.h"
#include "NumberTexts.h"
#include "QuantizeDialog.h"
#include "SampleRateDialog.h"
#include "SetVolumeDialog.h"
#include "owl/Application.h"

namespace {

// Runs `dialog` modally; true when it ended with OK.
bool Run(TMainFrame& frame, TDialog* dialog)
{
  // Only IDOK counts as OK; any other return, including Cancel, gives false.
  return frame.GetApplication()->ExecDialog(dialog) == IDOK;
}

}  // namespace

// The rate text is the document's every time, whatever the last use left.
void ToolSamplingRate(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  SampleRateRecord& record = frame.DialogSettings.SampleRate;
  // The rate is written before the dialog opens; lstrcpyn cuts it to sizeof record.Rate - 1
  // characters.
  lstrcpyn(record.Rate, std::to_string(window->GetDocument()->GetSampleRate()).c_str(),
           sizeof record.Rate);
  if (!Run(frame, new TSampleRateDialog(&frame, record)))
    return;
  frame.SetBusy(true);
  // SetSampleRate takes no samples array: only the document's rate changes.
  Finish(frame, *window,
         Edit::SetSampleRate(*window->GetDocument(),
                             static_cast<uint32_t>(DecimalValue(record.Rate))));
  frame.SetBusy(false);
}

void ToolSetVolume(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  SetVolumeRecord& record = frame.DialogSettings.SetVolume;
  if (!window || !Run(frame, new TSetVolumeDialog(&frame, record)))
    return;
  // The factor text is parsed as a double, narrowed to float, and turned into the core's numerator
  // by VolumeNumerator.
  const auto factor = static_cast<float>(RealValue(record.Factor, sizeof record.Factor));
  RunOnRange(frame, *window, [&](TWaveDocument& document, TSampleArray& samples) {
    Edit::SetVolume(document, samples, Edit::VolumeNumerator(factor));
  });
}

void ToolMaxVolume(TMainFrame& frame)
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    RunOnRange(frame, *window, [](TWaveDocument& document, TSampleArray& samples) {
      Edit::MaxVolume(document, samples);
    });
}

void ToolNoiseGate(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  NoiseGateRecord& record = frame.DialogSettings.NoiseGate;
  if (!window || !Run(frame, new TNoiseGateDialog(&frame, record)))
    return;
  RunOnRange(frame, *window, [&](TWaveDocument& document, TSampleArray& samples) {
    // The parsed percentage is narrowed to uint16_t before it reaches NoiseGate.
    Edit::NoiseGate(document, samples, static_cast<uint16_t>(DecimalValue(record.Percent)));
  });
}

void ToolQuantize(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  QuantizeRecord& record = frame.DialogSettings.Quantize;
  if (!window || !Run(frame, new TQuantizeDialog(&frame, record)))
    return;
  RunOnRange(frame, *window, [&](TWaveDocument& document, TSampleArray& samples) {
    Edit::Quantize(document, samples, static_cast<int16_t>(DecimalValue(record.Bits)));
  });
}

void ToolAddSamples(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  if (!window)
    return;
  if (RefuseWhenBusy(frame, EditCommand::AddSamples))
    return;
  AddSamplesRecord& record = frame.DialogSettings.AddSamples;
  if (!Run(frame, new TAddSamplesDialog(&frame, record)))
    return;
  const int32_t count = DecimalValue(record.Count);
  // A count below 1 adds nothing and shows no message.
  if (count < 1)
    return;
  // The controller stays usable while the dialog runs, so sound may have
  // started meanwhile.
  if (RefuseWhenBusy(frame, EditCommand::AddSamples))
    return;
  frame.SetBusy(true);
  // Unlike the other tools, Add Samples reports its result through Finish instead of RunOnRange.
  Finish(frame, *window, Edit::AddSamples(*window->GetDocument(), *window->GetSamples(), count));
  frame.SetBusy(false);
}
