// The Linux build's convert, export and plot.
#include "SoundCommands.h"

#include "ConvertJob.h"
#include "ExportJob.h"
#include "PlotDrawing.h"
#include "Tool.h"
#include "ToolFiles.h"
#include "WaveDocument.h"

namespace {

// OUT's name must say what to write before anything is read.
bool HasOutputKind(const Command& command, std::ostream& err)
{
  if (command.action == Command::Action::Export && ExportFormatOf(command.out) == 0) {
    err << "The name " << command.out << " does not end in .wav, .flac or .ogg.\n";
    return false;
  }
  if (command.action == Command::Action::Plot &&
      PictureKindOf(command.out) == PictureKind::Unknown) {
    err << "The name " << command.out << " does not end in .png or .svg.\n";
    return false;
  }
  return true;
}

}  // namespace

int RunSoundCommand(const Command& command, std::ostream&, std::ostream& err, bool terminal)
{
  if (command.action == Command::Action::Convert)
    return RunConvert(command.in, command.out, command.sound, err, terminal);
  // export and plot take one of the editor's own files, read by its reader.
  if (!HasKnownKind(command.in, err) || !HasOutputKind(command, err))
    return kFailed;
  ConsoleHost host(err);
  TWaveDocument doc(host);
  if (doc.Load(command.in.c_str()) != 1)
    return kFailed;
  if (command.action == Command::Action::Export)
    return RunExport(doc, command.out, command.sound.rate, err, terminal);
  return RunPlot(doc, command.in, command.out, command.sound, err);
}
