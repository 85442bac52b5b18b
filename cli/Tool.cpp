#include "Tool.h"

#include "CommandLine.h"
#include "DocumentHost.h"
#include "EditSteps.h"
#include "EditorMessages.h"
#include "FileKind.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "SpectrumReport.h"
#include "UndoBudget.h"
#include "WaveDocument.h"

namespace {

// Shows the document's messages on standard error. The tool names every
// file it writes, so it never asks for a name. Its document's history
// holds as much as the editor's would by default.
class ConsoleHost : public DocumentHost {
 public:
  explicit ConsoleHost(std::ostream& err) : err_(err) {}
  void ShowMessage(const char* text) override { err_ << text << '\n'; }
  bool AskSaveName(std::string&) override { return false; }
  UndoBudget* GetUndoBudget() override { return &budget_; }

 private:
  std::ostream& err_;
  UndoBudget budget_;
};

// A file's name must tell its kind before anything is read or written.
bool HasKnownKind(const std::string& path, std::ostream& err)
{
  if (FileKindOf(path) != FileKind::Unknown)
    return true;
  err << "The name " << path << " does not end in .wav or .voc.\n";
  return false;
}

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
  for (const Step& step : command.steps) {
    const std::string message = ApplyStep(doc, samples, clipboard, step);
    if (!message.empty()) {
      err << message << '\n';
      return kFailed;
    }
    if (ChangesDocument(step.kind) && doc.GetHistory().LastChangeLost())
      err << StepName(step.kind) << ": " << EditorMessage::kCannotUndo << '\n';
  }
  return doc.Save(command.out.c_str()) == SaveResult::Saved ? kSucceeded : kFailed;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  Command command;
  const std::string error = ParseCommandLine(args, command);
  if (!error.empty()) {
    err << error << "\n\n" << Usage();
    return kUsageError;
  }
  const bool edit = command.action == Command::Action::Edit;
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
