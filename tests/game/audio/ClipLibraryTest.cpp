/*
 * Asks the clip library for the game's sounds and checks the samples themselves: loudness, length,
 * loop seams and repeatability. The library hands out shared clips by name, and their samples are
 * made on demand from recipes that can also run dry just to report a length. The tests share the
 * library's store of clips, which Clear empties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/internal/ClipRecipes.h"
#include "tests/support/TestEngine.h"

namespace {

using ClipLibraryTest = testing_support::EngineTest;

TEST_F(ClipLibraryTest, EveryClipIsAudibleBoundedAndRebuiltIdentically) {
  const auto names = ClipLibrary::Names();
  ASSERT_EQ(names.size(), 19u);
  std::vector<std::vector<float>> first;
  for (const auto& name : names) {
    auto clip = ClipLibrary::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_GT(clip->Length(), 0.04f) << name;
    float peak = 0;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f) << name << " is nearly silent";
    EXPECT_LE(peak, 1.0f) << name << " clips";
    // Kept as a copy, because the clips are rebuilt after Clear below and their samples must then
    // match these float for float.
    first.push_back(clip->Samples());
  }
  ClipLibrary::Clear();
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(ClipLibrary::Get(names[i])->Samples(), first[i]) << names[i];
}

TEST_F(ClipLibraryTest, AClipKnowsItsLengthFromADryRunAndIsMadeOnlyWhenItsSamplesAreAsked) {
  ClipLibrary::Clear();  // clips made by earlier tests are shared for the process
  for (auto recipes : {synth::EffectRecipes(), synth::MusicRecipes()})
    for (const auto& recipe : recipes) {
      std::size_t dry = 0;
      {
        // Dry mode lasts as long as this object, so the inner scope has to close before the recipe
        // is built in full below; otherwise that build would come back empty too.
        const synth::SizingOnly sizing;
        const synth::Buffer buffer = recipe.build();
        dry = buffer.Length();
        EXPECT_GT(dry, 0u) << recipe.name;
        EXPECT_TRUE(buffer.samples.empty()) << recipe.name << ": nothing is made in a dry run";
      }
      EXPECT_EQ(dry, recipe.build().samples.size()) << recipe.name;
      auto clip = ClipLibrary::Get(recipe.name);
      ASSERT_TRUE(clip) << recipe.name;
      EXPECT_FALSE(clip->IsMade()) << recipe.name;
      // Asked before Samples(), which makes the clip, so this count comes from the dry run.
      EXPECT_EQ(clip->SampleCount(), dry) << recipe.name;
      EXPECT_EQ(clip->Samples().size(), dry) << recipe.name;
      EXPECT_TRUE(clip->IsMade()) << recipe.name;
    }
}

TEST_F(ClipLibraryTest, ClipsAreSharedOnceBuilt) {
  EXPECT_EQ(ClipLibrary::Get("coin"), ClipLibrary::Get("coin"));
}

// A loop's last sample must lead smoothly into its first.
TEST_F(ClipLibraryTest, LoopsJoinWithoutAClick) {
  for (const char* name : {"engine", "skid", "menu_music", "gameplay_music"}) {
    ASSERT_TRUE(ClipLibrary::IsLoop(name)) << name;
    const auto& s = ClipLibrary::Get(name)->Samples();
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // The step across the seam may not exceed the largest step inside the clip: if neighbours
    // differ by up to 0.05, an end at -0.02 and a start at 0.02 pass with 0.04.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep + 1e-6f) << name;
  }
  EXPECT_FALSE(ClipLibrary::IsLoop("coin"));
}

TEST_F(ClipLibraryTest, UnknownNameGivesNullAndOneWarning) {
  EXPECT_EQ(ClipLibrary::Get("kazoo"), nullptr);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
