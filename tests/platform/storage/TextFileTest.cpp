#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/storage/TextFile.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::ReadAll;
using testing::TempDataFolder;
using testing::WriteRaw;

TEST(TextFile, WriteThenReadRoundTripsBytesExactly) {
  TempDataFolder folder;
  const std::string path = folder.File("a.json");
  const std::string text = std::string("line 1\nline 2\0tail", 18);
  ASSERT_TRUE(TextFile::Write(path, text));
  TextRead read = TextFile::Read(path);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.text, text);
  // The replace leaves no temporary file behind.
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(TextFile, ReadTellsMissingFromUnreadable) {
  TempDataFolder folder;
  EXPECT_EQ(TextFile::Read(folder.File("none.json")).status, ReadStatus::Missing);
  EXPECT_EQ(TextFile::Read(folder.path()).status, ReadStatus::Unreadable);  // a folder is no save file
}

TEST(TextFile, ReadRefusesFilesOverTheCap) {
  TempDataFolder folder;
  const std::string path = folder.File("big.json");
  WriteRaw(path, std::string(1025, 'x'));
  TextRead read = TextFile::Read(path, 1024);
  EXPECT_EQ(read.status, ReadStatus::TooBig);
  EXPECT_TRUE(read.text.empty());
  EXPECT_NE(read.error.find("1024"), std::string::npos);
  EXPECT_TRUE(TextFile::Read(path, 1025).ok());  // exactly at the cap is fine
}

TEST(TextFile, FailedWriteKeepsTheOldFileAndSaysSo) {
  TempDataFolder folder;
  const std::string path = folder.File("save.json");
  ASSERT_TRUE(TextFile::Write(path, "old"));

  // The target's name is taken by a folder: the rename fails.
  const std::string blocked = folder.File("blocked.json");
  std::filesystem::create_directory(blocked);
  std::filesystem::create_directory(blocked + "/inside");
  EXPECT_FALSE(TextFile::Write(blocked, "new"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));

  // The folder does not exist: the temporary file cannot be made.
  EXPECT_FALSE(TextFile::Write(folder.File("missing/save.json"), "new"));
  // The parent is a file, not a folder.
  EXPECT_FALSE(TextFile::Write(path + "/save.json", "new"));

  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_TRUE(testing::DiagnosticsMention("blocked.json"));
  int leftovers = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (entry.path().string().find(".tmp") != std::string::npos) ++leftovers;
  }
  EXPECT_EQ(leftovers, 0);
}

// What is not a regular file is written as it is, never renamed over: a pipe stays a pipe and gets the text,
// a link stays a link and its file gets the text.
TEST(TextFile, WriteGoesThroughPipesAndLinksWithoutReplacingThem) {
  TempDataFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string heard;
  std::thread reader([&] { heard = ReadAll(fifo); });
  EXPECT_TRUE(TextFile::Write(fifo, "{\"to\": \"a script\"}\n"));
  reader.join();
  EXPECT_EQ(heard, "{\"to\": \"a script\"}\n");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  const std::string target = folder.File("real.json");
  const std::string link = folder.File("link.json");
  WriteRaw(target, "old");
  std::filesystem::create_symlink(target, link);
  EXPECT_TRUE(TextFile::Write(link, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadAll(target), "new");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(TextFile, WriteCountCountsEveryAttempt) {
  TempDataFolder folder;
  const auto before = TextFile::WriteCount();
  TextFile::Write(folder.File("a"), "1");
  TextFile::Write(folder.File("no/such/folder"), "2");
  EXPECT_EQ(TextFile::WriteCount() - before, 2u);
}

}  // namespace
}  // namespace hl
