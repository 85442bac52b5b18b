/*
 * Runs one vnwave command line. A parse error prints the usage. convert, export and plot go to the
 * sound commands. Any other command loads the editor's file and then applies the edit steps and
 * saves, prints the spectrum report, or prints the format fields.
 */
#include "Tool.h"

#include "CommandLine.h"
#include "DocumentHost.h"
#include "EditSteps.h"
#include "EditorMessages.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "SoundCommandLine.h"
#include "SoundCommands.h"
#include "SpectrumReport.h"
#include "ToolFiles.h"
#include "WaveDocument.h"

namespace {

void PrintInfo(TWaveDocument& doc, std::ostream& out)
{
  const WaveBuffer& buffer = *doc.GetBuffer();
  const PCMWAVEFORMAT& format = *buffer.Format;
  out << "format: " << format.wf.wFormatTag << '\n'
      << "channels: " << format.wf.nChannels << '\n'
      << "rate: " << format.wf.nSamplesPerSec << '\n'
      << "bits: " << format.wBitsPerSample << '\n'
      << "bytes: " << buffer.Header->dwBufferLength << '\n'
      << "samples: " << buffer.SampleCount << '\n';
}

int RunEdit(TWaveDocument& doc, const Command& command, std::ostream& err)
{
  TSampleArray samples(*doc.GetBuffer(), doc.GetSampleStorage());
  SampleClipboard clipboard;
  // One clipboard serves all the steps, so a copy made in one step can be pasted by a later one;
  // the first failing step ends the run without saving.
  for (const Step& step : command.steps) {
    const std::string message = ApplyStep(doc, samples, clipboard, step);
    if (!message.empty()) {
      err << message << '\n';
      return kFailed;
    }
    // A change whose undo was lost is reported, but the run goes on.
    if (ChangesDocument(step.kind) && doc.GetHistory().LastChangeLost())
      err << StepName(step.kind) << ": " << EditorMessage::kCannotUndo << '\n';
  }
  return doc.Save(command.out.c_str()) == SaveResult::Saved ? kSucceeded : kFailed;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool errIsTerminal)
{
  Command command;
  const std::string error = ParseCommandLine(args, command);
  if (!error.empty()) {
    err << error << "\n\n" << Usage();
    return kUsageError;
  }
  // Sound commands skip the name check below, because convert reads any file libsndfile reads.
  if (IsSoundCommand(args[0]))
    return RunSoundCommand(command, out, err, errIsTerminal);
  const bool edit = command.action == Command::Action::Edit;
  // Both names are checked before loading, so a bad output name costs no read.
  if (!HasKnownKind(command.in, err) || (edit && !HasKnownKind(command.out, err)))
    return kFailed;

  ConsoleHost host(err);
  TWaveDocument doc(host);
  // The reader the name's kind selects shows its own message.
  if (doc.Load(command.in.c_str()) != 1)
    return kFailed;
  if (edit)
    return RunEdit(doc, command, err);
  if (command.action == Command::Action::Spectrum)
    return PrintSpectrum(doc, command.position, command.ticks, out, err) ? kSucceeded : kFailed;
  PrintInfo(doc, out);
  return kSucceeded;
}
