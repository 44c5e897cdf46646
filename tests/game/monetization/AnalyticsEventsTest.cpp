/*
 * Checks the analytics wrapper through the event log that the library writes, one JSON object per
 * line. The settings file decides whether the library is available and has to be written before
 * Make, because readiness is worked out in the frames that follow. Events sent before that point,
 * or with the library unavailable, are lost.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/monetization/AnalyticsEvents.h"
#include "packages/analytics/Analytics.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

namespace {

class AnalyticsEventsTest : public monetization_testing::MonetizationTest {
 protected:
  void Settings(bool enabled) {
    engine::WriteFileAtomic(assets.File("resources/AnalyticsSettings.json"),
                            nlohmann::json{{"enabled", enabled}}.dump());
  }
  void Make() { engine::GameObject::Create("Analytics").AddComponent<AnalyticsEvents>(); }
  // A log that does not exist reads as no events, so an empty result covers both "nothing written"
  // and "no file yet".
  std::vector<nlohmann::json> Logged() {
    std::vector<nlohmann::json> lines;
    std::istringstream in(
        engine::ReadFile(packages::analytics::Analytics::EventLogPath()).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(AnalyticsEventsTest, EventsBeforeReadyAreDroppedNotQueued) {
  Settings(true);
  Make();
  AnalyticsEvents::MainMenuStarted();
  EXPECT_FALSE(AnalyticsEvents::isReady());
  Step(2);
  ASSERT_TRUE(AnalyticsEvents::isReady());
  // The early event is still absent after the wrapper became ready, which shows it was dropped and
  // not held back.
  EXPECT_TRUE(Logged().empty());
  AnalyticsEvents::LevelSelectionStarted();
  const auto lines = Logged();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "lvl_sel_started");
  EXPECT_EQ(lines[0]["session"], packages::analytics::Analytics::SessionId());
  EXPECT_TRUE(lines[0].contains("time"));
}

TEST_F(AnalyticsEventsTest, UnavailableLibraryLogsOnceAndDropsEverything) {
  Settings(false);
  Make();
  Step(2);
  // Two frames have passed, so a count of 1 also shows that the failure is not reported again
  // every frame.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
  EXPECT_FALSE(AnalyticsEvents::isReady());
  AnalyticsEvents::CarChosen(1);
  AnalyticsEvents::SetUserProperty("k", "v");
  EXPECT_TRUE(Logged().empty());
}

TEST_F(AnalyticsEventsTest, GameEventsCarTheirFixedNames) {
  Settings(true);
  Make();
  Step(2);
  AnalyticsEvents::MainMenuStarted();
  AnalyticsEvents::CarSelectionStarted();
  AnalyticsEvents::CarChosen(3);
  AnalyticsEvents::ModeSelectionStarted();
  AnalyticsEvents::GameplayStarted(0);
  // Name and parameter key are the same string except for car selection, where the key is
  // "car_sele_started". Car and level numbers become part of the name itself.
  const std::vector<std::pair<std::string, nlohmann::json>> expected{
      {"main_menu_started", {{"main_menu_started", "started"}}},
      {"car_selection_started", {{"car_sele_started", "started"}}},
      {"car_choose_3", {{"car_choose_3", "selected"}}},
      {"mode_sele_started", {{"mode_sele_started", "started"}}},
      {"gameplay_0_started", {{"gameplay_0_started", "started"}}}};
  const auto lines = Logged();
  // Stops the test on a wrong count, so the loop below cannot index past the end.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i]["name"], expected[i].first);
    EXPECT_EQ(lines[i]["params"], expected[i].second);
  }
}

}  // namespace
