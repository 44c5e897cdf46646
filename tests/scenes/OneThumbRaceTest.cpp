// The level race's one-thumb steering and the mirrored layout, in the scene the game builds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/DragSteerArea.h"
#include "game/audio/AccessSettings.h"
#include "packages/vehicle/CarController.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using packages::vehicle::CarController;
using packages::vehicle::CarInputSource;

// Each test picks the steering and the side through Race, waits out the countdown with ToGo where
// it needs to drive, and then reads the car's heading or the places of the controls.
class OneThumbRaceTest : public scene_testing::SceneTest {
 protected:
  // Race writes to settings that outlive the scene, so they are reloaded to keep one test's choice
  // out of the next.
  ~OneThumbRaceTest() override { AccessSettings::Reload(); }

  // The settings have to be in place before the load, because the scene builds its controls from
  // them.
  void Race(RaceSteering steering, bool mirrored) {
    AccessSettings::Current().raceSteering = steering;
    AccessSettings::Current().mirrored = mirrored;
    Load("GamePlay");
  }
  // The player's car is told from the others by its input source. Throwing when there is none lets
  // the callers use a reference without a check.
  static CarController& Player() {
    for (CarController* car : engine::FindObjectsOfType<CarController>())
      if (car->InputSource() == CarInputSource::TouchButtons) return *car;
    throw std::runtime_error("no player car");
  }
  // Gives null when the canvas or the control does not exist, which is how the drag test sees that
  // the pads are gone.
  static const engine::GameObject* Control(const std::string& name) {
    const engine::GameObject* canvas = engine::GameObject::Find("GamePlayCanvas");
    return canvas ? canvas->FindChild("Hud/Controls/" + name) : nullptr;
  }
  // The control must exist: in drag mode, for instance, LEFT would be null here.
  static float CentreX(const std::string& name) {
    const engine::Rect r = scene_testing::RectOf(*Control(name));
    return r.x + r.width / 2;
  }
  // The angle is 0 along +z and grows toward +x, so a right turn raises it and a left turn lowers
  // it.
  static float Heading(const CarController& car) {
    const engine::Vec3 f = car.GetTransform().Forward();
    return std::atan2(f.x, f.z);
  }
  // Past the countdown, with the driving controls shown.
  void ToGo() {
    // The brake becoming active marks the end of the countdown; the wait gives up after ten
    // simulated seconds.
    for (int i = 0; i < 10 && !Control("BRAKE")->ActiveInHierarchy(); ++i) StepSeconds(1);
    ASSERT_TRUE(Control("BRAKE")->ActiveInHierarchy());
  }
};

TEST_F(OneThumbRaceTest, DragModeReplacesTheSteeringPadsAndThePedalDrivesItself) {
  Race(RaceSteering::Drag, false);
  for (const char* pad : {"LEFT", "RIGHT", "ACCELERATE"}) EXPECT_EQ(Control(pad), nullptr) << pad;
  for (const char* kept : {"BRAKE", "NitroBtn", "ResetCar", "DragSteerArea"})
    EXPECT_NE(Control(kept), nullptr) << kept;
  EXPECT_FALSE(engine::Input::GetButton("ACCELERATE")) << "no throttle during the countdown";
  ToGo();
  EXPECT_TRUE(engine::Input::GetButton("ACCELERATE"));
  StepSeconds(3);
  EXPECT_GT(Player().ForwardSpeed(), 8) << "the car sets off with no pedal pressed";
}

TEST_F(OneThumbRaceTest, AFingerDraggedRightSteersTheCarRight) {
  Race(RaceSteering::Drag, false);
  ToGo();
  StepSeconds(2);
  CarController& car = Player();
  const float before = Heading(car);
  const engine::Vec2 start{900, 600};
  // Takes a point in the canvas's reference units and turns it into screen pixels through a
  // rectangle of no size. The step lets the scene act on the pointer before the next move.
  auto touch = [&](engine::Vec2 at, bool down) {
    const engine::Rect r = engine::UISystem::Get().ReferenceToScreen({at.x, at.y, 0, 0});
    engine::Input::SetPointer(1, {r.x, r.y}, down);
    Step();
  };
  touch(start, true);
  // Half the range to the right should give half the axis, 0.5.
  touch(start + engine::Vec2{engine::DragSteerArea::Range() / 2, 0}, true);
  EXPECT_NEAR(engine::Input::GetInjectedAxis("Horizontal"), 0.5f, 0.01f);
  StepSeconds(0.6f);
  // The remainder takes the short way round where the angle wraps: from 3.1 to -3.1 the plain
  // difference is -6.2, but the turn is about 0.08.
  const float turned = std::remainder(Heading(car) - before, 6.2831853f);
  EXPECT_GT(turned, 0.05f) << "a right turn turns +z toward +x";
  // The finger lifts where it was, so the axis returns to 0 through the release and not through a
  // drag back.
  touch(start + engine::Vec2{engine::DragSteerArea::Range() / 2, 0}, false);
  EXPECT_EQ(engine::Input::GetInjectedAxis("Horizontal"), 0);
}

TEST_F(OneThumbRaceTest, TheMirroredLayoutSwapsTheSidesOfTheControls) {
  struct Case {
    bool mirrored;
    bool steeringOnTheLeft;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    Race(RaceSteering::Buttons, c.mirrored);
    // Both pads must lie on the same side of 960. With one on each side both flags would be false,
    // and one of the two checks below would fail.
    const bool leftSteer = CentreX("LEFT") < 960 && CentreX("RIGHT") < 960;
    const bool rightSteer = CentreX("LEFT") > 960 && CentreX("RIGHT") > 960;
    EXPECT_EQ(leftSteer, c.steeringOnTheLeft) << c.mirrored;
    EXPECT_EQ(rightSteer, !c.steeringOnTheLeft) << c.mirrored;
    // The pad that steers left stays left of the one that steers right.
    EXPECT_LT(CentreX("LEFT"), CentreX("RIGHT")) << c.mirrored;
    for (const char* pedal : {"BRAKE", "ACCELERATE", "NitroBtn"})
      EXPECT_EQ(CentreX(pedal) < 960, !c.steeringOnTheLeft) << pedal << " " << c.mirrored;
  }
}

TEST_F(OneThumbRaceTest, KeysStillDriveInDragMode) {
  // Mirroring is on as well, so the test also shows that it moves the controls without reversing
  // the LEFT key: the heading must still fall.
  Race(RaceSteering::Drag, true);
  ToGo();
  StepSeconds(2);
  CarController& car = Player();
  const float before = Heading(car);
  engine::Input::SetButtonHeld("LEFT", true);
  StepSeconds(0.8f);
  engine::Input::SetButtonHeld("LEFT", false);
  EXPECT_LT(std::remainder(Heading(car) - before, 6.2831853f), -0.05f);
}

}  // namespace
