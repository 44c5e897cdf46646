/*
 * Checks the geometry of a closed circuit line built from a list of corners. The parameterised
 * tests build a line from each entry of the shape table and compare place, heading, slope and
 * curvature at neighbouring distances, the seam at the start line included. The plain tests then
 * pin exact numbers for an oval, the height profile of a hilly circuit, and the text given for
 * corner lists that are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Units.h"
#include "packages/racing/CircuitLine.h"

namespace {

using engine::Vec3;
using packages::racing::CircuitCorner;
using packages::racing::CircuitLine;

// Unsigned angle in radians. Rounding can push the dot product of two unit vectors just past 1,
// where acos gives NaN, hence the clamp. Neither vector may have zero length, since normalising
// divides by it.
float Angle(const Vec3& a, const Vec3& b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

struct Shape {
  const char* name;
  std::vector<CircuitCorner> corners;
};

// Driven both ways round, with hairpin-like pairs of corners, a chicane and slopes.
const Shape kShapes[] = {
    {"oval", packages::racing::OvalCorners(120, 45)},
    {"square", {{0, 100, 20}, {100, 100, 20}, {100, 0, 20}, {0, 0, 20}}},
    {"triangle left", {{0, 150, 30}, {-120, 60, 25}, {-20, -40, 35}}},
    {"hairpin and chicane",
     {{0, 200, 30},
      {150, 200, 18},
      {150, 164, 18},
      {60, 150, 25},
      {90, 80, 20},
      {60, 20, 20},
      {130, -40, 30},
      {0, -60, 30}}},
    {"hill",
     {{0, 150, 40, 0}, {120, 170, 35, 4}, {170, 40, 30, 6}, {80, -50, 30, 2}, {0, -60, 30}}},
};

class CircuitLineShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(CircuitLineShapes, TheLineClosesOnItselfWithOneDirectionEverywhere) {
  const CircuitLine line(GetParam().corners);
  // Stops here on a refused line, because the checks below need its pieces, and prints the line's
  // own reason.
  ASSERT_TRUE(line.Usable()) << line.Problem();
  // The last piece, followed on from its own start, ends where the first begins, heading the
  // same way.
  EXPECT_LT(glm::length(line.End() - line.At(0)), 1e-3f);
  EXPECT_LT(Angle(line.EndHeading(), line.Heading(0)), 1e-3f);
  // Step by step the place moves by the step and the heading turns by no more than the
  // curvature allows: no jump anywhere, the seam included.
  constexpr float kStep = 0.5f;
  // Starts one step before 0 and runs past the length, so the samples cross the seam from both
  // ends; this relies on At accepting distances outside one lap.
  for (float s = -kStep; s < line.Length() + kStep; s += kStep) {
    const Vec3 a = line.At(s), b = line.At(s + kStep);
    // Distance is measured on the ground plan, so height is left out. In a bend the chord is
    // shorter than the arc, but at radius 18 a 0.5 step loses only about 0.00002.
    EXPECT_NEAR(glm::length(Vec3(b.x - a.x, 0, b.z - a.z)), kStep, 0.01f) << s;
    // A step may begin on a straight and end in a bend. Taking the larger curvature of its two
    // ends keeps the limit from being 0 there; radius 20 allows 0.05 * 0.5 = 0.025 radians.
    const float bend = std::max(std::fabs(line.Curvature(s)), std::fabs(line.Curvature(s + kStep)));
    EXPECT_LE(Angle(line.Heading(s), line.Heading(s + kStep)), bend * kStep + 1e-3f) << s;
    EXPECT_NEAR(b.y - a.y, line.Slope(s + kStep / 2) * kStep, 0.01f) << s;
  }
  // A lap of pieces: the straights and the arcs of every corner's radius.
  float sum = 0;
  for (const CircuitLine::Piece& p : line.Pieces()) sum += p.length;
  EXPECT_NEAR(sum, line.Length(), 1e-2f);
}

TEST_P(CircuitLineShapes, TheStartLineLiesOnTheStraightIntoTheFirstCorner) {
  const std::vector<CircuitCorner>& c = GetParam().corners;
  const CircuitLine line(c);
  // The straight into the first corner comes from the last one, so distance 0 lies between those
  // two. Heights are dropped to compare on the plan.
  const Vec3 from(c.back().x, 0, c.back().z), to(c.front().x, 0, c.front().z);
  const Vec3 along = glm::normalize(to - from);
  EXPECT_LT(Angle(line.Heading(0), along), 1e-4f);
  const Vec3 start = line.At(0);
  const Vec3 offset = Vec3(start.x, 0, start.z) - from;
  EXPECT_LT(glm::length(offset - along * glm::dot(offset, along)), 1e-2f) << "on the straight";
  // Behind it, the grid's room is straight: kStartRoom, or half a shorter straight.
  const CircuitLine::Piece& room = line.Pieces().back();
  const CircuitLine::Piece& ahead = line.Pieces().front();
  EXPECT_FALSE(room.bend);
  EXPECT_FALSE(ahead.bend);
  // The start line splits its straight into the last piece, behind it, and the first, ahead of it.
  // When the straight is too short for the full room both halves must be equal.
  if (room.length < CircuitLine::kStartRoom - 1e-3f)
    EXPECT_NEAR(room.length, ahead.length, 1e-3f);
  else
    EXPECT_NEAR(room.length, CircuitLine::kStartRoom, 1e-3f);
  EXPECT_EQ(line.Curvature(-room.length + 0.5f), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CircuitLineShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "triangle left" becomes "triangle_left".
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST(CircuitLineTest, TheOvalIsTheTestOvalsLineAndTurnsLeft) {
  const CircuitLine line(packages::racing::OvalCorners(120, 45));
  // Two straights of 120 and two half circles of radius 45: 240 + 282.74 = 522.74.
  EXPECT_NEAR(line.Length(), 2 * 120 + 2 * engine::kPi * 45, 0.05f);
  EXPECT_NEAR(line.At(0).x, 45, 1e-4f);
  EXPECT_LT(Angle(line.Heading(0), Vec3(0, 0, 1)), 1e-4f);
  // Piece 0 is the rest of the starting straight, so piece 1 is the first bend; one unit in is
  // clear of the joint.
  const float bend = line.Pieces()[1].start + 1;
  EXPECT_NEAR(line.Curvature(bend), -1 / 45.0f, 1e-6f) << "left turns are negative";
  EXPECT_NEAR(line.Right(0).x, 1, 1e-6f);
}

TEST(CircuitLineTest, HeightsEaseFromBendToBend) {
  const std::vector<CircuitCorner> corners = {
      {0, 150, 40, 0}, {120, 170, 35, 4}, {170, 40, 30, 6}, {80, -50, 30, 2}, {0, -60, 30, 0}};
  const CircuitLine line(corners);
  ASSERT_TRUE(line.Usable());
  // Pieces begin just before the first corner, so the nth bend met belongs to the nth corner.
  int bend = 0;
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (!p.bend) continue;
    const float middle = p.start + p.length / 2;
    EXPECT_NEAR(line.At(middle).y, corners[static_cast<std::size_t>(bend)].height, 1e-3f) << bend;
    EXPECT_NEAR(line.Slope(middle), 0, 1e-4f) << "level at a bend's middle";
    ++bend;
  }
  float highest = 0, lowest = 10;
  for (float s = 0; s < line.Length(); s += 1) {
    highest = std::max(highest, line.At(s).y);
    lowest = std::min(lowest, line.At(s).y);
  }
  EXPECT_NEAR(highest, 6, 1e-3f);
  EXPECT_NEAR(lowest, 0, 1e-3f);
}

TEST(CircuitLineTest, CornersThatMakeNoCircuitAreRefusedWithTheReason) {
  const float nan = std::nanf("");
  // Reasons count corners from 1. In the fifth case the right-angled bends use up as much of each
  // side as their radius: 20 + 70 fits in 100, but 70 + 90 does not, so corners 2 and 3 are the
  // first pair named.
  const struct {
    std::vector<CircuitCorner> corners;
    const char* reason;
  } cases[] = {
      {{}, "has 0 corners; a circuit needs at least 3"},
      {{{0, 0, 20}, {100, 0, 20}}, "has 2 corners; a circuit needs at least 3"},
      {{{0, 0, 20}, {0, 0.5f, 20}, {100, 0, 20}, {50, -80, 20}},
       "has corner 1 and the next one in one place"},
      {{{0, 0, 20}, {100, 0, 20}, {200, 0.5f, 20}}, "turns back on itself at corner 1"},
      {{{0, 0, 20}, {100, 0, 70}, {100, 100, 90}, {0, 100, 20}},
       "has bends at corner 2 and corner 3 that do not fit between them"},
      {{{0, 0, 20}, {nan, 0, 20}, {0, 100, 20}}, "has an unusable corner 2"},
      {{{0, 0, 20}, {100, 0, 0}, {0, 100, 20}}, "has an unusable corner 2"},
  };
  for (const auto& c : cases) {
    const CircuitLine line(c.corners);
    EXPECT_FALSE(line.Usable()) << c.reason;
    EXPECT_EQ(line.Problem(), c.reason);
    // A refused line must still answer queries: no pieces, length 0 and the origin for any
    // distance asked here.
    EXPECT_TRUE(line.Pieces().empty()) << c.reason;
    EXPECT_EQ(line.Length(), 0) << c.reason;
    EXPECT_EQ(line.At(12), Vec3(0)) << c.reason;
  }
}

}  // namespace
