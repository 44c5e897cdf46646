// Where the endless road's themes begin and end.
#include <gtest/gtest.h>

#include <vector>

#include "game/endless/ThemeSchedule.h"

namespace {

using T = EnvPatchType;

// Each case gives the theme length, the patch number and the expected pair of the patch's theme
// and the theme it comes from. The two differ on a transition.
TEST(ThemeScheduleTest, EachThemeHoldsItsPatchesAndBeginsWithATransition) {
  struct Case {
    int perTheme, patch;
    PatchTheme expected;
  };
  // The five themes repeat in a cycle. For 10 per theme, patch 123 is in block 12, and 12 mod 5 =
  // 2 gives Desert; being fourth in its block, it is no transition. Patches before the start count
  // as City, and lengths of 0 or less act like 1.
  const std::vector<Case> cases = {
      {10, -3, {T::City, T::City}},     {10, 0, {T::City, T::City}},
      {10, 9, {T::City, T::City}},      {10, 10, {T::Autumn, T::City}},
      {10, 11, {T::Autumn, T::Autumn}}, {10, 20, {T::Desert, T::Autumn}},
      {10, 30, {T::Snow, T::Desert}},   {10, 40, {T::Bridge, T::Snow}},
      {10, 49, {T::Bridge, T::Bridge}}, {10, 50, {T::City, T::Bridge}},
      {10, 51, {T::City, T::City}},     {10, 123, {T::Desert, T::Desert}},
      {3, 3, {T::Autumn, T::City}},     {3, 5, {T::Autumn, T::Autumn}},
      {1, 1, {T::Autumn, T::City}},     {1, 2, {T::Desert, T::Autumn}},
      {0, 1, {T::Autumn, T::City}},     {-4, 0, {T::City, T::City}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.perTheme << " per theme, patch " << c.patch);
    EXPECT_EQ(ThemeSchedule(c.perTheme).At(c.patch), c.expected);
  }
}

TEST(ThemeScheduleTest, OnlyAThemesFirstPatchAfterTheStartIsATransition) {
  const ThemeSchedule schedule(8);
  int transitions = 0;
  // Eighty patches are ten blocks of 8, two full rounds of the themes.
  for (int patch = 0; patch < 8 * 10; ++patch) {
    const PatchTheme look = schedule.At(patch);
    EXPECT_EQ(look.Transition(), patch > 0 && patch % 8 == 0) << patch;
    transitions += look.Transition();
    // Every patch follows on from the one before it: the same theme, or the transition's.
    if (patch > 0) EXPECT_EQ(look.from, schedule.At(patch - 1).theme) << patch;
  }
  // Ten blocks begin in this range, but the one at patch 0 has nothing before it.
  EXPECT_EQ(transitions, 9);
}

}  // namespace
