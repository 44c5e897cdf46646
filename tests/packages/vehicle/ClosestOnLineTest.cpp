/*
 * Checks the line's nearest-point search against a slow reference that measures each segment in
 * turn. Each LineCase becomes a closed, uneven loop, and both searches answer for the same 2000
 * positions and must agree to the last bit. The line is then emptied and refilled, so an answer
 * resting on the old points would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/support/TestEngine.h"

using engine::Vec3;
using packages::vehicle::WaypointContainer;

namespace {

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

// Every segment measured, the first nearest kept: what the line's search must answer.
Vec3 NearestOfAll(const WaypointContainer& line, const Vec3& position) {
  Vec3 best = line.Point(0);
  float bestDistance = glm::length(Flat(best - position));
  // The last pass asks for Point(Count()), one past the last index, so this relies on the line
  // accepting it as the segment that closes the loop.
  for (int i = 0; i < line.Count(); ++i) {
    const Vec3& from = line.Point(i);
    const Vec3 along = line.Point(i + 1) - from;
    // From (0, 0, 0) to (10, 0, 0) with the position at (4, 0, 3): length2 is 100, the dot product
    // 40, t 0.4 and the distance 3. A segment of no length would divide zero by zero, hence the
    // test before the division.
    const float length2 = glm::dot(Flat(along), Flat(along));
    const float t =
        length2 > 0 ? std::clamp(glm::dot(Flat(position - from), Flat(along)) / length2, 0.0f, 1.0f)
                    : 0.0f;
    // Distance ignores height, but the answer keeps it: along is not flattened here, so y is
    // interpolated between the two points.
    const Vec3 on = from + along * t;
    const float d = glm::length(Flat(on - position));
    if (d < bestDistance) {
      best = on;
      bestDistance = d;
    }
  }
  return best;
}

struct LineCase {
  const char* what;
  float radius;
  int points;
  float wobble;  // of each point's radius, so segments differ in length and direction
};

class ClosestOnLineTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<LineCase> {};

TEST_P(ClosestOnLineTest, AnswersExactlyWhatASearchOfEverySegmentDoes) {
  const LineCase& c = GetParam();
  auto& line = engine::GameObject::Create("Line").AddComponent<WaypointContainer>();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  for (int i = 0; i < c.points; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.points);
    // A radius of 150 with a wobble of 0.4 gives points between 90 and 210 from the centre.
    const float r = c.radius * (1 + c.wobble * unit(random));
    line.Add(Vec3(r * std::cos(angle), 3 * unit(random), r * std::sin(angle)));
  }
  // A repeated point makes a segment of no length.
  line.Add(line.Point(c.points - 1));
  for (int i = 0; i < 2000; ++i) {
    const Vec3 at(2.5f * c.radius * unit(random), unit(random), 2.5f * c.radius * unit(random));
    const Vec3 expected = NearestOfAll(line, at);
    const Vec3 got = line.ClosestOnLine(at);
    ASSERT_EQ(got.x, expected.x) << c.what << " at " << at.x << ", " << at.z;
    ASSERT_EQ(got.y, expected.y) << c.what;
    ASSERT_EQ(got.z, expected.z) << c.what;
  }
  // Points changed after a search are searched as they are now.
  line.Clear();
  line.Add(Vec3(0, 0, 0));
  line.Add(Vec3(10, 0, 0));
  EXPECT_EQ(line.ClosestOnLine(Vec3(4, 0, 3)), Vec3(4, 0, 0));
}

const LineCase kLines[] = {
    {"round circuit", 300, 120, 0.02f},
    {"ragged circuit", 150, 60, 0.4f},
    {"few long segments", 500, 5, 0.3f},
    {"tiny loop", 2, 16, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Lines, ClosestOnLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
