// Runs vnwave in the test's own process, as its command line would, and
// keeps what it printed and its exit status.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Tool.h"

namespace vornel::test {

using Args = std::vector<std::string>;

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

inline ToolRun Vnwave(const Args& args)
{
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunTool(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace vornel::test
