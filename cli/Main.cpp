// vnwave: the editor's operations on WAV and VOC files from the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "Tool.h"

int main(int argc, char* argv[])
{
  return RunTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                 isatty(STDERR_FILENO) != 0);
}
