#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/VirtualButton.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {

// The race's driving controls as a thumb on each side of a phone reaches them.
class MultiTouchTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    for (const auto& [name, at] : controls) {
      GameObject& pad = MakeElement(name, canvas, at, {300, 300});
      pad.AddComponent<Image>();
      pad.AddComponent<VirtualButton>(name);
    }
  }
  std::vector<bool> Held() {
    std::vector<bool> held;
    for (const auto& control : controls) held.push_back(Input::GetButton(control.first));
    return held;
  }
  GameObject& canvas = MakeCanvas("Canvas");
  const std::vector<std::pair<std::string, Vec2>> controls = {
      {"LEFT", {200, 200}}, {"RIGHT", {550, 200}}, {"ACCELERATE", {1720, 200}}};
};

}  // namespace

TEST_F(MultiTouchTest, EachFingerHoldsTheControlItLandedOn) {
  // Steering left with one thumb while the other holds the throttle.
  Input::SetPointer(1, Screen({200, 200}), true);
  Input::SetPointer(2, Screen({1720, 200}), true);
  Step();
  EXPECT_EQ(Held(), (std::vector<bool>{true, false, true}));

  // The steering thumb moves over to RIGHT: LEFT stays held by the finger that pressed it, and
  // a new touch on RIGHT holds RIGHT beside the other two.
  Input::SetPointer(1, Screen({550, 200}), true);
  Input::SetPointer(3, Screen({550, 200}), true);
  Step();
  EXPECT_EQ(Held(), (std::vector<bool>{true, true, true}));

  // Lifting one finger lets go of its control only.
  Input::SetPointer(1, Screen({550, 200}), false);
  Step();
  EXPECT_EQ(Held(), (std::vector<bool>{false, true, true}));
  Input::SetPointer(2, Screen({1720, 200}), false);
  Input::SetPointer(3, Screen({550, 200}), false);
  Step();
  EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
}
