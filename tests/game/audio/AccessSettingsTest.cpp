/*
 * Saves, damages and reloads the accessibility settings in a temporary data folder. Current hands
 * out one shared object that tests change in place, Save writes it to the file and Apply passes it
 * on to the engine. Reload only forgets that object; the file is read by the next Current. A test
 * that needs a certain file must therefore write it after Reload and before its first Current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/core/Accessibility.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/UISystem.h"
#include "game/audio/AccessSettings.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::LogLevel;

class AccessSettingsTest : public testing_support::EngineTest {
 protected:
  // The data folder is set first, and Reload then drops whatever an earlier test left in the
  // shared settings.
  AccessSettingsTest() {
    engine::Application::PersistentDataPath(data.Path());
    AccessSettings::Reload();
  }
  // The settings and the engine's accessibility state are both process-wide, so both are cleared
  // for the next test.
  ~AccessSettingsTest() override {
    AccessSettings::Reload();
    engine::Accessibility::Reset();
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // anything reads it.
  void Write(const std::string& text) { std::ofstream(AccessSettings::FilePath()) << text; }
  // What a fresh start of the game reads.
  AccessSettings ReadAgain() {
    // Without Reload, Current would return the object in memory and the test would not touch the
    // file.
    AccessSettings::Reload();
    return AccessSettings::Current();
  }
};

TEST_F(AccessSettingsTest, EveryChoiceSurvivesASaveAndAFreshStart) {
  AccessSettings& s = AccessSettings::Current();
  s.endlessTouch = EndlessTouch::Swipe;
  s.raceSteering = RaceSteering::Drag;
  s.mirrored = true;
  s.textSize = 150;
  s.reducedMotion = true;
  s.highContrast = true;
  // A copy, because s refers to the shared object: after the reload a comparison with s would
  // compare it with itself.
  const AccessSettings saved = s;
  AccessSettings::Save();
  EXPECT_EQ(ReadAgain(), saved);
  // A second round shows that Save replaces an existing file and does not just create one.
  AccessSettings::Current().endlessTouch = EndlessTouch::TapHalves;
  AccessSettings::Current().textSize = 125;
  AccessSettings::Save();
  EXPECT_EQ(ReadAgain().endlessTouch, EndlessTouch::TapHalves);
  EXPECT_EQ(AccessSettings::Current().textSize, 125);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

// A first start has no file, which is not a fault and so gives no warning.
TEST_F(AccessSettingsTest, NoFileGivesTheDefaultsWithoutAWord) {
  EXPECT_EQ(AccessSettings::Current(), AccessSettings{});
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

// The text size is a percentage and the engine takes a factor, so 125 becomes 1.25.
TEST_F(AccessSettingsTest, ApplyHandsTheLooksToTheEngine) {
  AccessSettings::Current().textSize = 125;
  AccessSettings::Current().reducedMotion = true;
  AccessSettings::Current().highContrast = true;
  AccessSettings::Apply();
  EXPECT_FLOAT_EQ(engine::UISystem::Get().TextScale(), 1.25f);
  EXPECT_TRUE(engine::Accessibility::ReducedMotion());
  EXPECT_TRUE(engine::Accessibility::HighContrast());
}

struct DamagedCase {
  const char* name;
  const char* text;
  AccessSettings expected;  // what is read
};

// Defaults except for the two values given, for rows where part of the file can still be read.
AccessSettings With(int textSize, bool reducedMotion) {
  AccessSettings s;
  s.textSize = textSize;
  s.reducedMotion = reducedMotion;
  return s;
}

class DamagedAccessSettings : public AccessSettingsTest,
                              public ::testing::WithParamInterface<DamagedCase> {};

// One warning each; what can be read is kept, the rest is the default.
TEST_P(DamagedAccessSettings, WarnOnceAndFallBack) {
  // The fixture has reloaded but nothing has read yet, so the Current below is the first to see
  // this text.
  Write(GetParam().text);
  EXPECT_EQ(AccessSettings::Current(), GetParam().expected);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// The first four texts cannot be used as a whole and give the defaults. A text size of 140 is not
// one of the choices and falls back to 100, while the value beside it is kept. The last row has
// three values of the wrong kind and still gives a single warning, so the count is for the file,
// not for the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedAccessSettings,
    ::testing::Values(DamagedCase{"Empty", "", {}},
                      DamagedCase{"Truncated", "{\"textSize\": 1", {}},
                      DamagedCase{"NotAnObject", "[150, true]", {}},
                      DamagedCase{"Garbage", "\x01\x02 not json", {}},
                      DamagedCase{"TextSizeNotOffered",
                                  R"({"textSize": 140, "reducedMotion": true})", With(100, true)},
                      DamagedCase{"WrongKinds",
                                  R"({"textSize": 125, "reducedMotion": "yes", "mirrored": 1,
                                      "endlessTouch": "wave"})",
                                  With(125, false)}),
    [](const auto& info) { return std::string(info.param.name); });

class HostileAccessSettings : public AccessSettingsTest,
                              public ::testing::WithParamInterface<testing_support::BadFileCase> {};

TEST_P(HostileAccessSettings, WarnOnceAndUseTheDefaults) {
  testing_support::PlacedBadFile bad(GetParam().kind, AccessSettings::FilePath());
  EXPECT_EQ(AccessSettings::Current(), AccessSettings{});
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  const auto& lines = log.Lines();
  // Looks through the whole log, since the line that gives the reason need not be the last one.
  EXPECT_TRUE(std::any_of(
      lines.begin(), lines.end(),
      [](const auto& line) { return line.text.find(GetParam().reason) != std::string::npos; }))
      << "no line says the file is " << GetParam().reason;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileAccessSettings,
                         ::testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

// The first Current reads the damaged file, and by then its content is kept under a name ending in
// ".damaged-1". The next Save can then write a complete file at the usual path without losing the
// old text.
TEST_F(AccessSettingsTest, ADamagedFileIsKeptAsideAndTheNextSaveIsWhole) {
  Write("{broken");
  EXPECT_EQ(AccessSettings::Current(), AccessSettings{});
  EXPECT_TRUE(engine::FileExists(AccessSettings::FilePath() + ".damaged-1"));
  AccessSettings::Current().highContrast = true;
  AccessSettings::Save();
  EXPECT_TRUE(ReadAgain().highContrast);
}

}  // namespace
