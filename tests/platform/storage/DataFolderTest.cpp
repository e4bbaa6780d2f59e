/*
 * Checks how the folder for saved data and the folder for shipped content are chosen. The path
 * functions under test take the environment values as arguments, so the cases need not change the
 * real environment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/ContentPaths.h"
#include "platform/storage/DataFolder.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

TEST(DataFolder, DefaultFollowsXdgThenHome) {
  EXPECT_EQ(DataFolder::DefaultPath("/xdg", "/home/p"), "/xdg/hoverline");
  EXPECT_EQ(DataFolder::DefaultPath("", "/home/p"), "/home/p/.local/share/hoverline");
  EXPECT_EQ(DataFolder::DefaultPath(nullptr, "/home/p"), "/home/p/.local/share/hoverline");
  // A relative XDG path is passed over in favour of the home folder.
  EXPECT_EQ(DataFolder::DefaultPath("relative/path", "/home/p"), "/home/p/.local/share/hoverline");
}

TEST(DataFolder, SetOverridesAndPathForCreatesTheFolder) {
  testing::TempDataFolder temp;
  const std::string nested = temp.path() + "/deeper/data/";
  const int generation = DataFolder::Generation();
  DataFolder::Set(nested);
  // The trailing slash given to Set is gone, so joined paths get a single separator.
  EXPECT_EQ(DataFolder::Path(), temp.path() + "/deeper/data");
  EXPECT_GT(DataFolder::Generation(), generation);
  EXPECT_EQ(DataFolder::PathFor("PlayerData.json"), temp.path() + "/deeper/data/PlayerData.json");
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

// The candidates are created from the lowest rank up, so each step shows one overtaking the last:
// the source tree, then data beside the executable, then data one level above it.
TEST(ContentPaths, ResolveOrder) {
  testing::TempDataFolder temp;
  const std::string exe = temp.path() + "/build/bin";
  std::filesystem::create_directories(exe);
  EXPECT_EQ(ContentPaths::Resolve("/from/env", exe, "/src"), "/from/env");
  EXPECT_EQ(ContentPaths::Resolve(nullptr, exe, "/src"), "/src/data");
  std::filesystem::create_directories(exe + "/data");
  EXPECT_EQ(ContentPaths::Resolve("", exe, "/src"), exe + "/data");
  std::filesystem::create_directories(temp.path() + "/build/data");
  EXPECT_EQ(ContentPaths::Resolve(nullptr, exe, "/src"), temp.path() + "/build/data");
}

TEST(ContentPaths, FindsTheShippedModes) {
  EXPECT_TRUE(std::filesystem::exists(ContentPaths::PathFor("modes.json"))) << ContentPaths::DataDir();
}

}  // namespace
}  // namespace hl
