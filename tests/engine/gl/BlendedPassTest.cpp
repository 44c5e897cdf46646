#include <gtest/gtest.h>

#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using gl_testing::kHeight;
using gl_testing::kWidth;
using gl_testing::Pixel;

class BlendedPassTest : public gl_testing::GlRendererTest {
 protected:
  void Box(const char* name, const Vec3& at, const Vec3& scale, const Color& color,
           bool transparent, bool fogged = true) {
    GameObject& obj = GameObject::Create(name);
    obj.GetTransform().Position(at);
    obj.GetTransform().LocalScale(scale);
    auto material = engine::Material::Create(color);
    material->Unlit(true);
    material->Fogged(fogged);
    material->Transparent(transparent);
    obj.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
  }
  Pixel Centre() { return At(kWidth / 2, kHeight / 2); }
};

// The unfogged wall is the last opaque batch: a blended box before it would be painted over.
TEST_F(BlendedPassTest, ATransparentSurfaceIsBlendedOverEverythingOpaqueBehindIt) {
  MakeCamera({0, 0, 0, 1});
  Box("Wall", {0, 1, 4}, {20, 20, 1}, {0, 0, 1, 1}, false, false);
  Box("Ghost", {0, 1, 0}, {1, 1, 1}, {1, 0, 0, 0.5f}, true);
  Render();
  const Pixel centre = Centre(), beside = At(20, kHeight / 2);
  EXPECT_NEAR(centre.r, 128, 8);
  EXPECT_NEAR(centre.b, 128, 8);
  EXPECT_GT(beside.b, 245);
  EXPECT_LT(beside.r, 10);
}

TEST_F(BlendedPassTest, ATransparentSurfaceBehindAnOpaqueOneIsHidden) {
  MakeCamera({0, 0, 0, 1});
  Box("Near", {0, 1, 0}, {1, 1, 1}, {0, 1, 0, 1}, false);
  Box("Ghost", {0, 1, 3}, {3, 3, 1}, {1, 0, 0, 0.5f}, true);
  Render();
  const Pixel centre = Centre();
  EXPECT_GT(centre.g, 245);
  EXPECT_LT(centre.r, 10);
}

// Blended far to near, writing no depth: the nearer of two ghosts lies over the farther one, and
// an opaque material's alpha changes nothing.
TEST_F(BlendedPassTest, GhostsBlendFarToNearAndAnOpaqueAlphaIsIgnored) {
  MakeCamera({0, 0, 0, 1});
  Box("Near", {0, 1, 0}, {1, 1, 1}, {1, 0, 0, 0.5f}, true);
  Box("Far", {0, 1, 2}, {1, 1, 1}, {0, 0, 1, 0.5f}, true);
  Box("Solid", {-2.2f, 1, 0}, {1, 1, 1}, {0, 1, 0, 0.2f}, false);
  Render();
  // Blue at half over black, then red at half over that.
  const Pixel centre = Centre();
  EXPECT_NEAR(centre.r, 128, 8);
  EXPECT_NEAR(centre.b, 64, 8);
  bool solidSeen = false;
  for (int x = 0; x < kWidth / 2 && !solidSeen; ++x) {
    const Pixel p = At(x, kHeight / 2);
    solidSeen = p.g > 245 && p.r < 10;
  }
  EXPECT_TRUE(solidSeen);
}

}  // namespace
