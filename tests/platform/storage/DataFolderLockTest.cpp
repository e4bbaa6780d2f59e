/*
 * Checks that one holder at a time can lock a data folder, and that a refusal explains itself in
 * the problem text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/storage/DataFolderLock.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

TEST(DataFolderLock, ASecondHolderIsToldWhoHasTheFolderUntilItIsReleased) {
  testing::TempDataFolder folder;
  DataFolderLock first, second;
  std::string problem;
  ASSERT_TRUE(first.Acquire(folder.path(), problem)) << problem;
  EXPECT_FALSE(second.Acquire(folder.path(), problem));
  EXPECT_FALSE(second.held());
  EXPECT_NE(problem.find(folder.path()), std::string::npos) << problem;
  // Both holders live in this process, so the message names our own id. The lock must therefore
  // conflict between two objects of one process, which fcntl record locks would not do.
  EXPECT_NE(problem.find("process " + std::to_string(::getpid())), std::string::npos) << problem;
  first.Release();
  EXPECT_TRUE(second.Acquire(folder.path(), problem)) << problem;
}

TEST(DataFolderLock, AFolderThatCannotTakeTheLockFileIsRefused) {
  testing::TempDataFolder folder;
  DataFolderLock lock;
  std::string problem;
  EXPECT_FALSE(lock.Acquire(folder.File("missing"), problem));
  EXPECT_NE(problem.find("lock file"), std::string::npos) << problem;
}

}  // namespace
}  // namespace hl
