// A Custom difficulty's skill from a level's and a track's catalogue entry, with Medium's values
// for the missing and the bad ones.
#include <gtest/gtest.h>

#include "game/core/LevelCatalogue.h"
#include "game/core/TrackCatalogue.h"
#include "packages/racing/AiDifficultySkill.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

using packages::racing::AiDifficulty;
using packages::racing::SkillFor;

// ParseLevels takes the JSON text directly, so no file is involved. The two entries cover the two
// ways to a skill: the first brings its own "ai" block, the second has none and must end up with
// Medium's.
TEST_F(CatalogueTest, ALevelsCustomSkillIsReadFromItsAiBlock) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [
    {"name": "One", "aiDifficulty": "Custom",
     "ai": {"topSpeedShare": 0.95, "corneringMargin": 0.3, "reactionTime": 0.6,
            "mistakesPerMinute": 4}},
    {"name": "Two"}]})");
  // The assertion stops the test before levels[0] and levels[1] are indexed. It asks only for two
  // or more, so the exact length is not checked here.
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0].aiDifficulty, AiDifficulty::Custom);
  EXPECT_FLOAT_EQ(levels[0].customAi.topSpeedShare, 0.95f);
  EXPECT_FLOAT_EQ(levels[0].customAi.corneringMargin, 0.3f);
  EXPECT_FLOAT_EQ(levels[0].customAi.reactionTime, 0.6f);
  EXPECT_FLOAT_EQ(levels[0].customAi.mistakesPerMinute, 4);
  // Without the block, Medium's skill.
  const auto medium = SkillFor(AiDifficulty::Meduim, {});
  // Exact equality is right here, because the default is not read from decimal text as the values
  // of the first level are.
  EXPECT_EQ(levels[1].customAi.topSpeedShare, medium.topSpeedShare);
  EXPECT_EQ(levels[1].customAi.reactionTime, medium.reactionTime);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(CatalogueTest, ATracksBadSkillValuesKeepMediumsWithOneWarningEach) {
  const auto tracks = catalogue::ParseTracks(R"({"tracks": [
    {"name": "Loop", "aiDifficulty": "Custom",
     "ai": {"topSpeedShare": "fast", "corneringMargin": 0.9, "reactionTime": 0.4}}]})");
  ASSERT_EQ(tracks.size(), 1u);
  const auto medium = SkillFor(AiDifficulty::Meduim, {});
  EXPECT_EQ(tracks[0].customAi.topSpeedShare, medium.topSpeedShare);
  EXPECT_EQ(tracks[0].customAi.corneringMargin, medium.corneringMargin);
  EXPECT_FLOAT_EQ(tracks[0].customAi.reactionTime, 0.4f);
  EXPECT_EQ(tracks[0].customAi.mistakesPerMinute, medium.mistakesPerMinute);
  const auto warnings = Warnings();
  // The warnings come in the order topSpeedShare, corneringMargin. The size is asserted first
  // because both elements are indexed below.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("tracks[0].ai.topSpeedShare"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("tracks[0].ai.corneringMargin"), std::string::npos) << warnings[1];
}

// The block is refused as a whole, so 3 in place of an object costs one warning rather than one
// for each skill value.
TEST_F(CatalogueTest, AnAiBlockThatIsNoObjectKeepsMediumsSkillWithOneWarning) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [{"name": "One", "ai": 3}]})");
  ASSERT_GE(levels.size(), 1u);
  EXPECT_EQ(levels[0].customAi.topSpeedShare, SkillFor(AiDifficulty::Meduim, {}).topSpeedShare);
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace
