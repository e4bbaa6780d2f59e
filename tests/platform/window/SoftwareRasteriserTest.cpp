/*
 * Checks the thread count chosen for a number of cores, and that a count already set in the
 * environment is kept.
 */
#include "platform/window/SoftwareRasteriser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace hl {
namespace {

TEST(SoftwareRasteriserTest, OneThreadMoreThanCoresAndNoneForASingleCore) {
  struct Case {
    int cores, threads;
  };
  // Four cores give 5 threads; 31 reach the ceiling of 32, where 64 also stay.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 3}, {4, 5}, {15, 16}, {31, 32}, {64, 32}};
  for (const Case& c : cases) EXPECT_EQ(software_rasteriser::ThreadsFor(c.cores), c.threads) << c.cores;
}

TEST(SoftwareRasteriserTest, AnExistingChoiceIsKept) {
  const char* before = std::getenv("LP_NUM_THREADS");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string saved = before ? before : "";
  setenv("LP_NUM_THREADS", "7", 1);
  software_rasteriser::SuggestThreads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
  if (before)
    setenv("LP_NUM_THREADS", saved.c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace hl
