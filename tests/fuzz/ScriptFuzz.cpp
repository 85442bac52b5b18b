// libFuzzer target over the dialog editor's script reader: any text must be
// read or refused with a line inside it, never crash or hang; a script that
// is read is written back unchanged, and its dialogs written anew read again.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ScriptReader.h"
#include "ScriptWriter.h"

namespace {

// A header the scripts may include, so that the fuzzer reaches the
// definitions read from headers.
std::optional<std::string> Header(const std::string& name)
{
  if (name == "ids.h")
    return std::string("#define IDC_ZOOM 1100\n#define IDD_MAIN (IDC_ZOOM + 1)\n");
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ScriptReading reading = ReadResourceScript(text, Header);
  if (!reading.script) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (reading.errorLine < 1 || reading.errorLine > lines || reading.error.empty())
      std::abort();
    return 0;
  }
  if (WriteResourceScript(*reading.script) != text)
    std::abort();
  ResourceScript anew = *reading.script;
  for (std::string& dialog : anew.dialogTexts) dialog.clear();
  const ScriptReading again = ReadResourceScript(WriteResourceScript(anew), Header);
  if (!again.script || again.script->dialogs.size() != anew.dialogs.size())
    std::abort();
  return 0;
}
