/*
 * Accepts a path whose name gives a known file kind; otherwise explains why on err.
 */
#include "ToolFiles.h"

#include "FileKind.h"

bool HasKnownKind(const std::string& path, std::ostream& err)
{
  if (FileKindOf(path) != FileKind::Unknown)
    return true;
  err << "The name " << path << " does not end in .wav or .voc.\n";
  return false;
}
