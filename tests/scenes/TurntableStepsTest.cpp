// The showroom's turntable turns at its pace in at most stepsPerSecond steps a second, so the
// frames between steps show the same picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "scenes/menus/Showroom.h"
#include "tests/support/TestEngine.h"

namespace {

struct StepCase {
  float framesPerSecond;
  int most;   // changes of the shown angle over 2 simulated seconds
  int least;
};

class TurntableStepsTest : public testing_support::EngineTest,
                           public testing::WithParamInterface<StepCase> {};

TEST_P(TurntableStepsTest, TurnsAtItsPaceInAtMostItsSteps) {
  const StepCase& c = GetParam();
  engine::GameObject& car = engine::GameObject::Create("ShowroomCar");
  auto& table = car.AddComponent<scenes::menu::Turntable>();
  Step(1, 1 / c.framesPerSecond);
  const float start = table.ShownAngle();
  float shown = start;
  int changes = 0;
  const int frames = static_cast<int>(std::lround(2 * c.framesPerSecond));
  for (int i = 0; i < frames; ++i) {
    Step(1, 1 / c.framesPerSecond);
    if (table.ShownAngle() != shown) ++changes;
    shown = table.ShownAngle();
  }
  EXPECT_LE(changes, c.most);
  EXPECT_GE(changes, c.least);
  // Two seconds at 25 degrees a second, behind by less than one step.
  EXPECT_NEAR(shown - start, 50, 25.0f / 25 + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TurntableStepsTest,
                         testing::Values(StepCase{60, 50, 48}, StepCase{30, 50, 48},
                                         StepCase{144, 50, 46}, StepCase{20, 40, 40}));

}  // namespace
