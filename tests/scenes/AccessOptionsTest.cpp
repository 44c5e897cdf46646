// The settings screen's ways to play and to see: each button steps through its choices, names
// the one in use and holds it at once; SAVE keeps them; the six sit apart inside the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/audio/AccessSettings.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

class AccessOptionsTest : public scene_testing::SceneTest {
 protected:
  // Current() is shared by all tests in the process, so a choice clicked but not saved would
  // otherwise carry over into the next one.
  ~AccessOptionsTest() override { AccessSettings::Reload(); }

  // A failed ASSERT leaves only this function, not the test that called it, so the calling test
  // still runs on and reports its own failures.
  void OpenSettings() {
    Load("MainMenu");
    ASSERT_TRUE(Click("SettingsBtn"));
    StepSeconds(1);
  }
  static std::string Caption(const std::string& button) {
    const engine::GameObject* o = engine::GameObject::Find(button);
    const engine::Text* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->GetText() : "<none>";
  }

  // The layout test also looks up a label for each of these by adding "Label" to the name, as in
  // "TextSizeBtnLabel", so a new entry needs both objects in the scene.
  static constexpr const char* kButtons[] = {"EndlessTouchBtn",  "RaceSteeringBtn",
                                             "MirroredBtn",      "TextSizeBtn",
                                             "ReducedMotionBtn", "HighContrastBtn"};
};

TEST_F(AccessOptionsTest, RaceSteeringAndLayoutStepThroughTheirChoices) {
  OpenSettings();
  // The rows run in order and each starts from the state the last one left. Every row states both
  // settings, so a button that also changed the other one would fail. Two clicks on a button bring
  // it back to its first choice.
  struct Case {
    const char* button;
    std::string caption;
    RaceSteering steering;
    bool mirrored;
  } cases[] = {
      {"RaceSteeringBtn", "DRAG", RaceSteering::Drag, false},
      {"MirroredBtn", "LEFT HAND", RaceSteering::Drag, true},
      {"RaceSteeringBtn", "PADS", RaceSteering::Buttons, true},
      {"MirroredBtn", "RIGHT HAND", RaceSteering::Buttons, false},
  };
  // The table below holds only from this starting state, so it is checked first.
  EXPECT_EQ(Caption("RaceSteeringBtn"), "PADS");
  EXPECT_EQ(Caption("MirroredBtn"), "RIGHT HAND");
  for (const Case& c : cases) {
    ASSERT_TRUE(Click(c.button)) << c.button;
    EXPECT_EQ(Caption(c.button), c.caption);
    EXPECT_EQ(AccessSettings::Current().raceSteering, c.steering) << c.caption;
    EXPECT_EQ(AccessSettings::Current().mirrored, c.mirrored) << c.caption;
  }
}

TEST_F(AccessOptionsTest, SaveKeepsTheChoicesForTheNextStart) {
  OpenSettings();
  ASSERT_TRUE(Click("RaceSteeringBtn"));
  ASSERT_TRUE(Click("MirroredBtn"));
  ASSERT_TRUE(Click("SaveSettings"));
  // Without this the checks would read the values still in memory and pass even if SAVE had stored
  // nothing.
  AccessSettings::Reload();
  EXPECT_EQ(AccessSettings::Current().raceSteering, RaceSteering::Drag);
  EXPECT_TRUE(AccessSettings::Current().mirrored);
}

TEST_F(AccessOptionsTest, TheOptionsSitApartInsideTheWindow) {
  OpenSettings();
  const engine::Rect frame = scene_testing::RectOf(*engine::GameObject::Find("SettingsFrame"));
  for (const char* a : kButtons) {
    const engine::Rect ra = scene_testing::RectOf(*engine::GameObject::Find(a));
    const engine::Rect label =
        scene_testing::RectOf(*engine::GameObject::Find(std::string(a) + "Label"));
    for (const engine::Rect& r : {ra, label}) {
      // Touching the frame's edge is allowed; only sticking out to the left or right fails.
      EXPECT_GE(r.x, frame.x) << a;
      EXPECT_LE(r.x + r.width, frame.x + frame.width) << a;
    }
    EXPECT_FALSE(scene_testing::Overlap(ra, label)) << a;
    for (const char* b : kButtons) {
      // Comparing pointers is enough, since both loops walk the same array and the same entry has
      // the same address.
      if (a == b) continue;
      EXPECT_FALSE(scene_testing::Overlap(ra, scene_testing::RectOf(*engine::GameObject::Find(b))))
          << a << " and " << b;
    }
    EXPECT_FALSE(scene_testing::Overlap(
        ra, scene_testing::RectOf(*engine::GameObject::Find("SaveSettings"))))
        << a;
  }
}

}  // namespace
