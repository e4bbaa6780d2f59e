/*
 * Checks that an unknown command line option yields no options.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, RejectsUnknownOption) {
  auto r = hl::ParseCommandLine({"--bogus"});
  EXPECT_FALSE(r.options);
}
