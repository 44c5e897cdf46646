/*
 * Checks the loading text: progress from 0 to 1 becomes a whole percentage, padded so that 0.05
 * reads "05%".
 */
#include <gtest/gtest.h>

#include "game/levels/SceneLoading.h"

namespace {

TEST(SceneLoadingTest, PercentShowsWholeNumbersWithAtLeastTwoDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00%"}, {0.05f, "05%"}, {0.7f, "70%"}, {0.9f, "90%"}, {1.0f, "100%"}};
  for (const auto& [progress, text] : cases) EXPECT_EQ(levels::LoadingPercent(progress), text);
}

}  // namespace
