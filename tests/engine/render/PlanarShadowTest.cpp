/*
 * Checks how geometry is flattened onto a ground plane along a light, and the two helpers that
 * prepare the input: one steepens a light that stands too low, the other finds the plane under a
 * part from its parent. Lights are given as the direction they travel, so a sun overhead is (0,
 * -1, 0). The matrix is optional and must be tested for a value before it is used, because a light
 * that never comes down onto the plane has none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/PlanarShadow.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::GroundPlane;
using engine::Vec3;
using engine::Vec4;

struct ShadowCase {
  const char* name;
  Vec3 light;
  GroundPlane plane;
  Vec3 point;
};

class PlanarShadowTest : public testing_support::EngineTest {};

TEST_F(PlanarShadowTest, APointsShadowLandsOnThePlaneAlongTheLight) {
  // The normal must have unit length, or the dot product checked below would not be a distance
  // from the plane.
  const Vec3 tilted = glm::normalize(Vec3(0.1f, 1, -0.05f));
  const std::vector<ShadowCase> cases = {
      {"sun overhead, flat road", {0, -1, 0}, {{0, 0, 0}, {0, 1, 0}}, {1, 2, 3}},
      {"low sun from behind",
       glm::normalize(Vec3(0, -0.4f, 1)),
       {{0, 0, 0}, {0, 1, 0}},
       {0, 1.3f, 0}},
      {"the game's sun",
       glm::normalize(Vec3(-0.3f, -0.77f, 0.55f)),
       {{0, 0, 0}, {0, 1, 0}},
       {0.8f, 1.1f, -2}},
      {"raised road", {0, -1, 0}, {{5, 4.5f, -3}, {0, 1, 0}}, {4, 6, 2}},
      {"climbing road",
       glm::normalize(Vec3(0.2f, -1, 0.3f)),
       {{0, 2, 10}, tilted},
       {0.5f, 3.5f, 11}},
      {"a point below the plane rises to it", {0, -1, 0}, {{0, 1, 0}, {0, 1, 0}}, {2, 0.2f, 2}},
  };
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m = engine::PlanarShadowMatrix(c.light, c.plane);
    ASSERT_TRUE(m.has_value());
    const Vec4 shadow = *m * Vec4(c.point, 1);
    // Converting to Vec3 drops w without dividing by it, so the result is a position only while w
    // is 1.
    EXPECT_NEAR(shadow.w, 1, 1e-5f);
    const Vec3 s(shadow);
    EXPECT_NEAR(glm::dot(s - c.plane.point, c.plane.normal), 0, 1e-4f);
    // The move from the point to its shadow is along the light.
    const Vec3 moved = s - c.point;
    // The cross product is zero for parallel vectors whichever way they point. That lets the point
    // below the plane pass, as its shadow moves up against the light.
    EXPECT_NEAR(glm::length(glm::cross(moved, c.light)), 0, 1e-4f);
    // A point on the plane is its own shadow.
    const Vec3 onPlane(*m * Vec4(s, 1));
    EXPECT_NEAR(glm::length(onPlane - s), 0, 1e-4f);
  }
}

TEST_F(PlanarShadowTest, ALightThatMissesThePlaneFromAboveCastsNothing) {
  const GroundPlane road;
  // This light runs along the road, so its dot product with the upward normal is 0. For the next
  // two it is positive, as they climb away; only a negative one comes down onto the road.
  EXPECT_FALSE(engine::PlanarShadowMatrix({1, 0, 0}, road).has_value());
  EXPECT_FALSE(engine::PlanarShadowMatrix({0, 1, 0}, road).has_value());
  EXPECT_FALSE(engine::PlanarShadowMatrix(glm::normalize(Vec3(0, 0.2f, 1)), road).has_value());
}

TEST_F(PlanarShadowTest, ALowSunIsSteepenedAndAHighOneKept) {
  const Vec3 up(0, 1, 0);
  // This light comes down at about 60 degrees, above the 35 degree minimum, so it must be returned
  // unchanged.
  const Vec3 high = glm::normalize(Vec3(0.3f, -1, 0.5f));
  EXPECT_NEAR(glm::length(engine::ShadowLight(high, up, 35) - high), 0, 1e-5f);
  const Vec3 low = glm::normalize(Vec3(0.4f, -0.05f, 1));
  const Vec3 steep = engine::ShadowLight(low, up, 35);
  EXPECT_NEAR(glm::length(steep), 1, 1e-5f);
  // The arcsine of the downward part gives the elevation only for a unit vector, hence the length
  // check before it.
  EXPECT_NEAR(std::asin(-steep.y), glm::radians(35.0f), 1e-4f);
  // Still going the same way across the ground.
  EXPECT_NEAR(steep.x / steep.z, low.x / low.z, 1e-4f);
  // A car 1.4 m tall then lays its shadow at most 2 m away.
  const auto m = engine::PlanarShadowMatrix(steep, {});
  ASSERT_TRUE(m.has_value());
  // The plane passes through the origin under the point, so this length is the shadow's reach: 1.4
  // / tan(35 degrees) is 2.0.
  EXPECT_LT(glm::length(Vec3(*m * Vec4(0, 1.4f, 0, 1))), 2.01f);
}

TEST_F(PlanarShadowTest, TheGroundUnderAPartIsItsParentsFloor) {
  auto& car = engine::GameObject::Create("Car");
  car.GetTransform().Position({3, 2, 40});
  car.GetTransform().EulerAngles({-5, 20, 0});
  auto& body = engine::GameObject::Create("Body", &car);
  body.GetTransform().LocalPosition({0, 0.6f, 0});
  const GroundPlane ground = engine::GroundUnder(body.GetTransform());
  // The body's own 0.6 offset must not lift the ground: the point is the parent's position, and
  // the normal tilts with the parent.
  EXPECT_NEAR(glm::length(ground.point - Vec3(3, 2, 40)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(ground.normal - car.GetTransform().Up()), 0, 1e-5f);
  // The car has no parent, so the plane falls back to the world's ground through the origin,
  // although the car itself stands at height 2.
  const GroundPlane loose = engine::GroundUnder(car.GetTransform());
  EXPECT_EQ(loose.point, Vec3(0));
  EXPECT_EQ(loose.normal, Vec3(0, 1, 0));
}

}  // namespace
