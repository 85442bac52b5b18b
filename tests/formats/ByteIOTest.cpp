// The byte sources and sinks under the file readers and writers.
#include "ByteIO.h"

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "WaveBytes.h"

namespace {

using vornel::test::Bytes;
using vornel::test::ReadBytes;
using vornel::test::TempDir;
using vornel::test::Text;
using vornel::test::WriteBytes;

// Removes only the write bits for owner, group and others and keeps the read bits, so the file can
// still be read by the tests that use it.
void MakeReadOnly(const std::string& path)
{
  namespace fs = std::filesystem;
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Whether this user is kept from writing a read-only file (not so for root).
bool ReadOnlyIsEnforced(const std::string& path)
{
  // Opening with "r+b" asks for write access; if that succeeds, the permissions did not stop this
  // user, so the probe closes the file and reports false.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file != nullptr)
    std::fclose(file);
  return file == nullptr;
}

// Six bytes: the first read takes "abcd", and the second asks for 4 but gets only the 2 that are
// left, "ef", which leaves the position at the size.
TEST(MemoryReader, ReadsUpToTheEndAndNothingBeyond)
{
  const Bytes data = Text("abcdef");
  MemoryReader reader(data.data(), data.size());
  char buffer[8] = {};

  EXPECT_EQ(reader.Read(buffer, 4), 4u);
  EXPECT_EQ(reader.Read(buffer, 4), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  EXPECT_EQ(reader.Position(), 6u);

  // A seek past the end is accepted, not refused; reads there return 0, and Remaining stays at 0
  // instead of wrapping below zero. Seeking back to 2 gives 6 - 2 = 4.
  reader.Seek(1000);
  EXPECT_EQ(reader.Read(buffer, 4), 0u);
  EXPECT_EQ(reader.Remaining(), 0u);
  reader.Seek(2);
  EXPECT_EQ(reader.Remaining(), 4u);
}

TEST(FileReader, ReadsAnExistingFile)
{
  TempDir dir;
  const std::string path = dir.File("IN.BIN");
  WriteBytes(path, Text("0123456789"));

  FileReader reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.Size(), 10u);
  // With 10 bytes, position 7 leaves 3, so a read of 8 comes back short with "789".
  reader.Seek(7);
  char buffer[8] = {};
  EXPECT_EQ(reader.Read(buffer, 8), 3u);
  EXPECT_EQ(std::string(buffer, 3), "789");
  reader.Seek(20);
  EXPECT_EQ(reader.Read(buffer, 1), 0u);
}

TEST(FileReader, FailsOnAMissingFile)
{
  TempDir dir;
  FileReader reader;
  EXPECT_FALSE(reader.Open(dir.File("MISSING.WAV")));
}

TEST(FileReader, OpensAWriteProtectedFile)
{
  TempDir dir;
  const std::string path = dir.File("LOCKED.WAV");
  WriteBytes(path, Text("RIFF"));
  // Reading needs no write permission, so unlike the writer test this one runs even when the user
  // can still write the file.
  MakeReadOnly(path);

  FileReader reader;
  EXPECT_TRUE(reader.Open(path));
}

TEST(MemoryWriter, RefusesBytesBeyondItsBudgetOverwritesIncluded)
{
  // The budget of 6 counts every byte written, overwrites included, not the final size. After 4
  // bytes only 2 remain, so "xyz" at position 0 lands only "xy", and the buffer stays 4 bytes long
  // as "xycd".
  MemoryWriter writer(6);
  EXPECT_EQ(writer.Write("abcd", 4), 4u);
  ASSERT_TRUE(writer.Seek(0));
  EXPECT_EQ(writer.Write("xyz", 3), 2u);
  EXPECT_EQ(writer.Write("z", 1), 0u);
  EXPECT_EQ(writer.Bytes(), Text("xycd"));
}

TEST(MemoryWriter, SeeksOnlyWithinWhatWasWritten)
{
  MemoryWriter writer;
  writer.Write("abc", 3);
  // Seeking to the end of what was written, 3, is allowed, and one past it is refused; the reader,
  // by contrast, accepts any seek.
  EXPECT_TRUE(writer.Seek(3));
  EXPECT_FALSE(writer.Seek(4));
}

TEST(FileWriter, CommitReplacesTheTargetAndLeavesNothingElse)
{
  TempDir dir;
  const std::string path = dir.File("OUT.WAV");
  WriteBytes(path, Text("old contents"));

  FileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  EXPECT_EQ(writer.Write("new!", 4), 4u);
  // Overwriting at 1 turns "new!" into "nEw!"; 5 is past the 4 bytes written, so that seek fails.
  ASSERT_TRUE(writer.Seek(1));
  EXPECT_EQ(writer.Write("E", 1), 1u);
  EXPECT_FALSE(writer.Seek(5));
  EXPECT_EQ(ReadBytes(path), Text("old contents")) << "the target changes only on Commit";
  ASSERT_TRUE(writer.Commit());

  EXPECT_EQ(ReadBytes(path), Text("nEw!"));
  // Only the target is left after Commit, so nothing the writer wrote along the way stays in the
  // folder.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"OUT.WAV"});
}

TEST(FileWriter, CreatesANewTarget)
{
  TempDir dir;
  const std::string path = dir.File("NEW.WAV");
  FileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Write("abc", 3);
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(ReadBytes(path), Text("abc"));
}

TEST(FileWriter, WithoutCommitLeavesThePreviousFileAndNoNewOne)
{
  TempDir dir;
  const std::string path = dir.File("OUT.WAV");
  WriteBytes(path, Text("previous"));
  {
    FileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Write("partial", 7);
  }
  EXPECT_EQ(ReadBytes(path), Text("previous"));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"OUT.WAV"});
}

TEST(FileWriter, CannotOpenInAMissingFolder)
{
  TempDir dir;
  FileWriter writer;
  EXPECT_FALSE(writer.Open(dir.File("NO-SUCH-DIR/OUT.WAV")));
  // Commit after a failed Open reports failure instead of creating a file.
  EXPECT_FALSE(writer.Commit());
}

TEST(FileWriter, RefusesAWriteProtectedTarget)
{
  TempDir dir;
  const std::string path = dir.File("LOCKED.WAV");
  WriteBytes(path, Text("keep"));
  MakeReadOnly(path);
  if (!ReadOnlyIsEnforced(path))
    GTEST_SKIP() << "this user may write read-only files";

  FileWriter writer;
  EXPECT_FALSE(writer.Open(path));
  EXPECT_EQ(ReadBytes(path), Text("keep"));
  // The folder holds only the protected file, so a refused Open leaves nothing else behind.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOCKED.WAV"});
}

}  // namespace
