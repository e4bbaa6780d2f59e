/*
 * Overfills the diagnostics list and checks which lines survive, how many were dropped, and that
 * clearing resets both.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Debug.h"

namespace hl {
namespace {

TEST(Debug, TheDiagnosticListKeepsTheFirstLinesAndTheLatestWithinItsBound) {
  Debug::ClearDiagnostics();
  Debug::SetEchoLevel(LogLevel::Error);  // the warnings below stay off the test's output
  const std::size_t written = Debug::kMaxDiagnostics + 500;
  for (std::size_t i = 0; i < written; ++i) Debug::LogWarning("line ", i);
  Debug::SetEchoLevel(LogLevel::Warning);
  const auto& lines = Debug::Diagnostics();
  ASSERT_EQ(lines.size(), Debug::kMaxDiagnostics);
  EXPECT_EQ(Debug::DroppedDiagnostics(), 500u);
  EXPECT_EQ(lines.front(), "warning: line 0");
  EXPECT_EQ(lines[Debug::kKeptFirst - 1], "warning: line " + std::to_string(Debug::kKeptFirst - 1));
  // The 500 dropped lines come from the middle: the slot right after the kept first ones already
  // holds a line numbered 500 higher than its index.
  EXPECT_EQ(lines[Debug::kKeptFirst], "warning: line " + std::to_string(Debug::kKeptFirst + 500));
  EXPECT_EQ(lines.back(), "warning: line " + std::to_string(written - 1));
  Debug::ClearDiagnostics();
  EXPECT_TRUE(Debug::Diagnostics().empty());
  EXPECT_EQ(Debug::DroppedDiagnostics(), 0u);
}

}  // namespace
}  // namespace hl
