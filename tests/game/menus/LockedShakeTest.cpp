/*
 * Checks the short sideways shake of a locked menu element. Play starts it, each frame sets an
 * offset from the rest position, and after a quarter of a second the element is back exactly where
 * it was and the component switches itself off. Further taps, hiding and reduced motion must not
 * shift that rest position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Accessibility.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LockedShake.h"
#include "tests/support/TestEngine.h"

namespace {

class LockedShakeTest : public testing_support::EngineTest {
 protected:
  LockedShakeTest() {
    auto& object = engine::GameObject::Create("Level02");
    rect = &object.AddComponent<engine::RectTransform>();
    // A rest position away from zero, so that returning to the origin by mistake would show.
    rect->AnchoredPosition(rest);
    shake = &object.AddComponent<LockedShake>();
    Step(1);
  }
  // The reduced motion setting is global and would otherwise carry over into later tests.
  ~LockedShakeTest() override { engine::Accessibility::Reset(); }
  // The widest swing seen over the frames, checking the element never leaves its row.
  float WidestSwing(int frames) {
    float widest = 0;
    for (int i = 0; i < frames; ++i) {
      Step(1);
      EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest.y);
      widest = std::max(widest, std::abs(rect->AnchoredPosition().x - rest.x));
    }
    return widest;
  }

  const engine::Vec2 rest{-375, 115};
  engine::RectTransform* rect = nullptr;
  LockedShake* shake = nullptr;
};

TEST_F(LockedShakeTest, AShakeSwingsSidewaysAndEndsExactlyAtRest) {
  shake->Play();
  EXPECT_TRUE(shake->IsShaking());
  // 14 frames at 60 a second are 0.233 s; the two further frames below make 0.267 s and pass the
  // end.
  const float widest = WidestSwing(14);  // a little under the 0.25 s
  EXPECT_GT(widest, LockedShake::Amplitude / 3);
  EXPECT_LE(widest, LockedShake::Amplitude);
  EXPECT_TRUE(shake->IsShaking());
  WidestSwing(2);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(rect->AnchoredPosition().x, rest.x);
  EXPECT_FALSE(shake->Enabled()) << "a resting shake costs no frame";
}

TEST_F(LockedShakeTest, TapsDuringAShakeStartOverFromTheSameRest) {
  for (int tap = 0; tap < 5; ++tap) {
    // Each tap comes 4 frames, about 0.07 s, into the shake before it. Taking the displaced
    // position as the new rest would make the element drift with every tap.
    shake->Play();
    WidestSwing(4);
  }
  WidestSwing(20);
  EXPECT_EQ(rect->AnchoredPosition().x, rest.x);
}

TEST_F(LockedShakeTest, HidingTheElementMidShakePutsItBack) {
  shake->Play();
  WidestSwing(3);
  shake->GetGameObject().SetActive(false);
  EXPECT_EQ(rect->AnchoredPosition().x, rest.x);
  EXPECT_FALSE(shake->IsShaking());
}

TEST_F(LockedShakeTest, WithReducedMotionTheElementKeepsStill) {
  engine::Accessibility::ReducedMotion(true);
  shake->Play();
  EXPECT_EQ(WidestSwing(8), 0);
  // The shake still runs its time, here 8 frames or 0.133 s of it; just the movement is left out.
  EXPECT_TRUE(shake->IsShaking());
}

TEST_F(LockedShakeTest, TheSwingFadesAndIsZeroAtBothEnds) {
  EXPECT_FLOAT_EQ(LockedShake::OffsetAt(0), 0);
  EXPECT_NEAR(LockedShake::OffsetAt(LockedShake::Duration), 0, 1e-4f);
  EXPECT_FLOAT_EQ(LockedShake::OffsetAt(2 * LockedShake::Duration), 0);
  // A quarter of one swing. With a whole number of swings, both samples below sit at the same
  // point of a swing, one early and one late, so a difference in size comes from the fading.
  const float quarter = LockedShake::Duration / (4 * LockedShake::Swings);
  EXPECT_GT(std::abs(LockedShake::OffsetAt(quarter)),
            std::abs(LockedShake::OffsetAt(LockedShake::Duration - 3 * quarter)));
}

}  // namespace
