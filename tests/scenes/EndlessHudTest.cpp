// The endless run's display as the player sees it in the scene the game builds: the cues of
// pickups and hits, and the end screen's account of the run with the best distance kept in the
// bests file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Report.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endless/GameplayController.h"
#include "game/endless/Pickup.h"
#include "game/endless/RunSummary.h"
#include "scenes/HudCues.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

// Reads the display of a loaded endless run through the texts and objects a player would see.
// Tests change the run through its controller, step a few frames so the display can follow, and
// compare the texts with the controller, the run's summary and the bests file. A run is ended
// either by using up its time or by one hit too many, and the two give different causes on the end
// screen. A best meant to stand before the run has to be recorded or written before the run is
// ended.
class EndlessHudTest : public scene_testing::SceneTest {
 protected:
  EndlessHudTest() {
    Load("Endless");
    StepSeconds(1.5f);
  }
  GameplayController& Run() const { return *GameplayController::Instance(); }
  // The texts the floating cues show now.
  std::vector<std::string> Cues() const {
    std::vector<std::string> shown;
    for (const auto& [key, text] : engine::UISystem::Get().VisibleTexts())
      if (key.find("FloatingCue") != std::string::npos) shown.push_back(text);
    return shown;
  }
  std::string TextOf(const std::string& name) const {
    const engine::GameObject* o = engine::GameObject::Find(name);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // A missing object or text component yields a string that no label shows, so the comparison
    // fails readably instead of crashing.
    return t ? t->GetText() : "<none>";
  }
  // An object of the display by its path under the canvas, shown or not.
  static engine::GameObject& Part(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find("GameplayCanvas")->FindChild(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  static bool Shown(const std::string& path) { return Part(path).ActiveInHierarchy(); }
  void EndByTime() {
    // Only the clock is set; the run notices by itself in the frames that follow and brings up the
    // end screen.
    Run().gameplayTimeInSeconds = 0;
    Step(3);
  }
  void EndByHits() {
    // Having no hits left does not end a run; the next hit does. Hence the count goes to zero
    // first and one more hit is taken.
    Run().allowedHits = 0;
    Run().ConsumeHit();
    Step(3);
  }
};

TEST_F(EndlessHudTest, HitsLeftIsWhatTheCounterSays) {
  EXPECT_EQ(TextOf("HitsLabel"), "HITS LEFT");
  EXPECT_EQ(TextOf("allowedHitsText"), std::to_string(Run().allowedHits));
}

struct CueCase {
  const char* what;
  void (*take)(GameplayController&);
  const char* shown;
};

class EndlessCueTest : public EndlessHudTest, public ::testing::WithParamInterface<CueCase> {
 protected:
  // The road's own pickups go, so every cue on the screen is the one a case gives.
  EndlessCueTest() {
    for (Pickup* pickup : engine::FindObjectsOfType<Pickup>())
      pickup->GetGameObject().SetActive(false);
    // Pickups taken while the scene was settling may have left cues behind; a second is long
    // enough for them to go.
    StepSeconds(1);
  }
};

TEST_P(EndlessCueTest, WhatAPickupGaveFloatsUpAndGoes) {
  ASSERT_TRUE(Cues().empty());
  GetParam().take(Run());
  Step(1);
  // The whole list is compared, so a second cue or a repeated one fails too.
  EXPECT_EQ(Cues(), std::vector<std::string>{GetParam().shown}) << GetParam().what;
  StepSeconds(1);
  EXPECT_TRUE(Cues().empty()) << GetParam().what;
}

// Coin and gate show their amount, so 10 seconds reads "+10 s". Booster and magnet show only a
// word; their 5 and 8 seconds do not appear.
const CueCase kCues[] = {
    {"coin", [](GameplayController& r) { r.UpdateCoins(); }, "+1"},
    {"gate", [](GameplayController& r) { r.AddGameplayTime(10); }, "+10 s"},
    {"booster", [](GameplayController& r) { r.AddBoosterLifeTime(5); }, "BOOST"},
    {"magnet", [](GameplayController& r) { r.AddMagnetLifeTime(8); }, "MAGNET"},
};
INSTANTIATE_TEST_SUITE_P(Pickups, EndlessCueTest, ::testing::ValuesIn(kCues),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EndlessHudTest, AHitFlashesTheWindowAndShakesTheHitsReadoutBriefly) {
  const engine::GameObject& hits = *engine::GameObject::Find("allowedHitsText");
  // Taken before the hit, as the place the readout must return to exactly once the shaking stops.
  const engine::Vec2 home = hits.GetComponent<engine::RectTransform>()->AnchoredPosition();
  EXPECT_FALSE(Shown("Hud/HitFlash"));
  Run().ConsumeHit();
  Step(3);
  EXPECT_TRUE(Shown("Hud/HitFlash"));
  EXPECT_NE(hits.GetComponent<engine::RectTransform>()->AnchoredPosition(), home);
  // An active image could still be fully transparent, so its alpha is checked as well.
  EXPECT_GT(Part("Hud/HitFlash").GetComponent<engine::Image>()->GetColor().a, 0);
  StepSeconds(0.5f);
  EXPECT_FALSE(Shown("Hud/HitFlash"));
  EXPECT_EQ(hits.GetComponent<engine::RectTransform>()->AnchoredPosition(), home);
}

TEST_F(EndlessHudTest, TheFirstRunEndsWithANewBestKeptInTheBestsFile) {
  EndByTime();
  EXPECT_TRUE(Shown("gameEndScreen"));
  EXPECT_EQ(TextOf("RunEndCauseText"), "OUT OF TIME");
  EXPECT_TRUE(Shown("gameEndScreen/NewBestText"));
  EXPECT_EQ(TextOf("NewBestText"), "NEW BEST");
  const RunSummary& summary = Find<RunSummary>();
  // A run of no length would make the distance comparisons below meaningless, so the test stops
  // here.
  ASSERT_GT(summary.ReportSection()["distance"].get<float>(), 0);
  // With a new best, this run's distance is the best one, and both texts must read the same.
  EXPECT_EQ(TextOf("runDistanceText"), TextOf("bestDistanceText"));
  EXPECT_NE(TextOf("runDistanceText").find(" m"), std::string::npos);
  EXPECT_EQ(TextOf("runCoinsText"), std::to_string(Run().earnedCoin));
  EXPECT_EQ(TextOf("TotalEarnedCoin"), std::to_string(SaveData::Instance()->Coins));
  const auto bests =
      nlohmann::json::parse(engine::ReadFile(data.File("Bests.json")).value_or("null"));
  EXPECT_FLOAT_EQ(bests["endlessDistance"].get<float>(),
                  summary.ReportSection()["distance"].get<float>());
  EXPECT_EQ(summary.ReportSection()["cause"], "time");
  EXPECT_EQ(summary.ReportSection()["newBest"], true);
}

TEST_F(EndlessHudTest, AShorterRunShowsTheBestItDidNotBeat) {
  // Recorded before the run ends and far beyond what a run of a few seconds can cover.
  ASSERT_TRUE(Bests::RecordEndlessDistance(99999));
  EndByHits();
  EXPECT_EQ(TextOf("RunEndCauseText"), "TOO MANY CRASHES");
  EXPECT_FALSE(Shown("gameEndScreen/NewBestText"));
  EXPECT_EQ(TextOf("bestDistanceText"), "99999.0 m");
  EXPECT_NE(TextOf("runDistanceText"), TextOf("bestDistanceText"));
  EXPECT_EQ(Find<RunSummary>().ReportSection()["cause"], "hits");
  // The shorter run must leave the stored record as it was, not just show it.
  EXPECT_FLOAT_EQ(Bests::EndlessDistance(), 99999);
}

TEST_F(EndlessHudTest, ADamagedBestsFileCostsOneWarningAndTheRunStillEndsWithABest) {
  // The JSON breaks off before its value, as a half-written file would, so it cannot be parsed.
  ASSERT_TRUE(engine::WriteFileAtomic(data.File("Bests.json"), "{\"endlessDistance\": "));
  Bests::Reload();
  // Cleared after the reload, so the one warning counted below has to come from ending the run.
  log.Clear();
  EndByTime();
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(Shown("gameEndScreen/NewBestText"));
  // The unreadable file is kept under a numbered name rather than lost when the new best is saved.
  EXPECT_TRUE(engine::FileExists(data.File("Bests.json.damaged-1")));
}

}  // namespace
