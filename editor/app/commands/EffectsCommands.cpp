/*
 * Handlers of the Effects menu. Each finds the active wave window and hands a lambda to
 * RunOnRange, which runs it under the wait cursor and then calls DocumentChanged on the window.
 * Volume Ramp and Echo first run their dialog; its record in frame.DialogSettings keeps the last
 * values used.
 */
#include "EffectsCommands.h"

#include "CommandSupport.h"
#include "EchoDialog.h"
#include "NumberTexts.h"
#include "VolumeRampDialog.h"
#include "owl/Application.h"

namespace {

// Runs the effect operation `effect` on the active window.
void RunEffect(TMainFrame& frame, EditResult (*effect)(TWaveDocument&, TSampleArray&))
{
  // The effect's EditResult is dropped inside the lambda, so an effect reports nothing.
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    RunOnRange(frame, *window,
               [&](TWaveDocument& document, TSampleArray& samples) { effect(document, samples); });
}

}  // namespace

void EffectReverse(TMainFrame& frame)
{
  RunEffect(frame, Edit::Reverse);
}

void EffectInvert(TMainFrame& frame)
{
  RunEffect(frame, Edit::Invert);
}

void EffectVolumeRamp(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  VolumeRampRecord& record = frame.DialogSettings.VolumeRamp;
  // The window is checked before the dialog, so with no active window no dialog opens.
  if (!window || frame.GetApplication()->ExecDialog(new TVolumeRampDialog(&frame, record)) != IDOK)
    return;
  RunOnRange(frame, *window, [&](TWaveDocument& document, TSampleArray& samples) {
    Edit::VolumeRamp(document, samples, static_cast<uint16_t>(DecimalValue(record.Start)),
                     static_cast<uint16_t>(DecimalValue(record.End)));
  });
}

void EffectSilence(TMainFrame& frame)
{
  if (TWaveWindow* window = ActiveWaveWindow(frame))
    RunOnRange(frame, *window, [](TWaveDocument& document, TSampleArray& samples) {
      Edit::Silence(document, samples);
    });
}

void EffectEcho(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  EchoRecord& record = frame.DialogSettings.Echo;
  if (!window || frame.GetApplication()->ExecDialog(new TEchoDialog(&frame, record)) != IDOK)
    return;
  RunOnRange(frame, *window, [&](TWaveDocument& document, TSampleArray& samples) {
    // Feedback is cast straight from the record, while Amount and Delay are texts parsed by
    // DecimalValue.
    Edit::Echo(document, samples, static_cast<int16_t>(record.Feedback),
               static_cast<int16_t>(DecimalValue(record.Amount)),
               static_cast<uint32_t>(DecimalValue(record.Delay)));
  });
}

void EffectRingModulate(TMainFrame& frame)
{
  RunEffect(frame, Edit::RingModulate);
}
