// The Windows build: convert, export and plot need libsndfile, libsoxr and
// cairo, which only the Linux build has.
#include "SoundCommands.h"

#include "Tool.h"

int RunSoundCommand(const Command& command, std::ostream&, std::ostream& err, bool)
{
  const char* name = command.action == Command::Action::Convert  ? "convert"
                     : command.action == Command::Action::Export ? "export"
                                                                 : "plot";
  err << "vnwave " << name
      << " is in the Linux build of vnwave; this one reads and writes only the editor's WAV and "
         "VOC files.\n";
  return kFailed;
}
