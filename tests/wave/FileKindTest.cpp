// The one rule that tells a WAV from a VOC file by its name.
#include "FileKind.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Only the last path component counts, after the last backslash, slash or drive colon. Its
// extension after the last dot must be WAV or VOC in any case. So a name that ends in a separator,
// or has no extension, a longer one or a trailing suffix, is Unknown, while ".WAV" alone is a
// Wave.
TEST(FileKindOf, TakesTheLastComponentsExtensionInAnyCase)
{
  struct Row {
    const char* name;
    FileKind kind;
  };
  const std::vector<Row> rows = {
      {"BELL.WAV", FileKind::Wave},
      {"bell.wav", FileKind::Wave},
      {"Bell.WaV", FileKind::Wave},
      {"C:\\SOUNDS\\BELL.VOC", FileKind::Voc},
      {"bell.voc", FileKind::Voc},
      {"C:BELL.VOC", FileKind::Voc},
      {"/tmp/sounds/bell.Voc", FileKind::Voc},
      {"C:\\SOUNDS.WAVES\\BELL.VOC", FileKind::Voc},
      {"X.WAV.VOC", FileKind::Voc},
      {"X.VOC.WAV", FileKind::Wave},
      {".WAV", FileKind::Wave},
      {"BELL.WAV.BAK", FileKind::Unknown},
      {"BELL.WAVE", FileKind::Unknown},
      {"BELL.WA", FileKind::Unknown},
      {"BELL", FileKind::Unknown},
      {"", FileKind::Unknown},
      {"Untitled", FileKind::Unknown},
      {"C:\\SOUNDS.WAV\\BELL", FileKind::Unknown},
      {"sounds.wav/take1", FileKind::Unknown},
      {"C:.WAV\\", FileKind::Unknown},
      {"A.WAV:", FileKind::Unknown},
  };
  // The quoted name in each failure shows which row broke, since every row runs under one
  // assertion.
  for (const Row& row : rows) EXPECT_EQ(FileKindOf(row.name), row.kind) << "'" << row.name << "'";
}

}  // namespace
