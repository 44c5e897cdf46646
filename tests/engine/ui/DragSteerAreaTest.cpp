/*
 * Checks that a finger dragged sideways over a screen-wide area sets the injected "Horizontal"
 * axis, and that the axis returns to zero when the drag ends. The fixture lays a brake pad over
 * the area, so the tests also settle which of the two gets a touch. One finger, pointer 1, is used
 * throughout.
 */
#include <gtest/gtest.h>

#include "engine/ui/DragSteerArea.h"
#include "engine/ui/VirtualButton.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {

// A screen-wide drag area under a brake pad in the lower right, as the race's one-thumb
// steering lays them out.
class DragSteerAreaTest : public UITest {
 protected:
  // Members are initialized before this body runs, so the area is already a child of the canvas
  // when the pad is added; as the later sibling, the pad lies on top.
  DragSteerAreaTest() {
    area.AddComponent<RectTransform>().Stretch();
    steer = &area.AddComponent<DragSteerArea>();
    GameObject& pad = MakeElement("BRAKE", canvas, {1700, 200}, {260, 260});
    pad.AddComponent<Image>();
    pad.AddComponent<VirtualButton>("BRAKE");
  }
  // The first call lands the finger and later calls move it; it stays down until Release.
  void Drag(Vec2 to) {
    Input::SetPointer(1, Screen(to), true);
    Step();
  }
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& area = GameObject::Create("DragSteerArea", &canvas);
  DragSteerArea* steer = nullptr;
};

TEST_F(DragSteerAreaTest, SideDistanceFromWhereTheFingerLandedIsTheSteering) {
  struct Case {
    float movedX, movedY, steering;
  } cases[] = {
      {0, 0, 0},   {130, 0, 0.5f}, {-130, 0, -0.5f}, {260, 0, 1},
      {900, 0, 1}, {-900, 0, -1},  {65, 300, 0.25f},
  };
  for (const Case& c : cases) {
    const Vec2 start{700, 500};
    Drag(start);
    Drag(start + Vec2{c.movedX, c.movedY});
    // Full steering is reached 260 units from the landing point: 130 gives 0.5, 65 gives 0.25 and
    // 900 is clamped to 1. Vertical movement has no effect.
    EXPECT_NEAR(Input::GetInjectedAxis("Horizontal"), c.steering, 0.01f) << c.movedX;
    Release(start + Vec2{c.movedX, c.movedY}, 1);
    EXPECT_EQ(Input::GetInjectedAxis("Horizontal"), 0) << "lifting centres, " << c.movedX;
  }
}

TEST_F(DragSteerAreaTest, APadOnTopTakesItsTouchAndLeavesTheSteeringAlone) {
  Drag({1700, 200});
  Drag({1750, 200});
  EXPECT_TRUE(Input::GetButton("BRAKE"));
  EXPECT_EQ(Input::GetInjectedAxis("Horizontal"), 0);
  Release({1750, 200}, 1);
  EXPECT_FALSE(Input::GetButton("BRAKE"));
}

TEST_F(DragSteerAreaTest, SwitchingTheAreaOffMidDragCentresTheSteering) {
  Drag({700, 500});
  Drag({900, 500});
  EXPECT_GT(Input::GetInjectedAxis("Horizontal"), 0.5f);
  // The finger is never lifted, so only the deactivation can centre the axis.
  area.SetActive(false);
  Step();
  EXPECT_EQ(Input::GetInjectedAxis("Horizontal"), 0);
}

}  // namespace
