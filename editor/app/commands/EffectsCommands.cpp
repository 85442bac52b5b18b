#include "EffectsCommands.h"

#include "CommandSupport.h"
#include "EchoDialog.h"
#include "NumberTexts.h"
#include "VolumeRampDialog.h"
#include "owl/Application.h"

namespace {

// Runs the transform `effect` of the sample accessor on the active window.
void RunEffect(TMainFrame& frame, void (TSampleArray::*effect)(const MarkedBlock*))
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    RunOnRange(frame, *window,
               [&](TWaveDocument&, TSampleArray& samples, const MarkedBlock* range) {
                 (samples.*effect)(range);
               });
}

}  // namespace

void EffectReverse(TMainFrame& frame)
{
  RunEffect(frame, &TSampleArray::Reverse);
}

void EffectInvert(TMainFrame& frame)
{
  RunEffect(frame, &TSampleArray::Invert);
}

void EffectVolumeRamp(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  VolumeRampRecord& record = frame.DialogSettings.VolumeRamp;
  if (!window || frame.GetApplication()->ExecDialog(new TVolumeRampDialog(&frame, record)) != IDOK)
    return;
  RunOnRange(frame, *window, [&](TWaveDocument&, TSampleArray& samples, const MarkedBlock* range) {
    samples.VolumeRamp(static_cast<uint16_t>(DecimalValue(record.Start)),
                       static_cast<uint16_t>(DecimalValue(record.End)), range);
  });
}

void EffectSilence(TMainFrame& frame)
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    RunOnRange(frame, *window,
               [](TWaveDocument& document, TSampleArray& samples, const MarkedBlock*) {
                 Edit::Silence(document, samples);
               });
}

void EffectEcho(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  EchoRecord& record = frame.DialogSettings.Echo;
  if (!window || frame.GetApplication()->ExecDialog(new TEchoDialog(&frame, record)) != IDOK)
    return;
  RunOnRange(frame, *window, [&](TWaveDocument&, TSampleArray& samples, const MarkedBlock* range) {
    samples.Echo(static_cast<int16_t>(record.Feedback),
                 static_cast<int16_t>(DecimalValue(record.Amount)),
                 static_cast<uint32_t>(DecimalValue(record.Delay)), range);
  });
}

void EffectRingModulate(TMainFrame& frame)
{
  RunEffect(frame, &TSampleArray::RingModulate);
}
