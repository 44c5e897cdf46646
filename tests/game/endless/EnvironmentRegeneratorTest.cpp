/*
 * Checks the ring of road patches: a call to Regenerate takes the patch with the smallest z and
 * sets it one patch length beyond the one with the largest z. MakeRing builds the patches under
 * one holder, and ZOf finds them by path, so positions are read by name whatever their order in
 * the ring. The last test checks the z comparer by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/endless/EnvironmentRegenerator.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class EnvironmentRegeneratorTest : public testing_support::EngineTest {
 protected:
  // Patches named after their starting z, added to the ring in the given order.
  EnvironmentRegenerator& MakeRing(const std::vector<float>& zs, float length) {
    GameObject& holder = GameObject::Create("Environment");
    auto& ring = holder.AddComponent<EnvironmentRegenerator>();
    ring.patchLengthZ = length;
    for (float z : zs) {
      GameObject& patch = GameObject::Create("Patch" + std::to_string(int(z)), &holder);
      patch.GetTransform().Position(Vec3(2, -1, z));
      ring.patches.emplace_back(&patch);
    }
    return ring;
  }
  static float ZOf(const char* name) {
    return GameObject::Find(std::string("Environment/") + name)->GetTransform().Position().z;
  }
};

}  // namespace

TEST_F(EnvironmentRegeneratorTest, MovesTheRearmostPatchBeyondTheFrontmost) {
  auto& ring = MakeRing({0, 100, 200}, 100);
  // Leaves the patches at 300, 100 and 200, so the second call picks Patch100 and puts it at 300 +
  // 100.
  ring.Regenerate();
  EXPECT_FLOAT_EQ(ZOf("Patch0"), 300);
  ring.Regenerate();
  EXPECT_FLOAT_EQ(ZOf("Patch100"), 400);
  EXPECT_FLOAT_EQ(ZOf("Patch200"), 200);
}

TEST_F(EnvironmentRegeneratorTest, ArrayOrderDoesNotMatter) {
  auto& ring = MakeRing({200, 0, 100}, 100);
  ring.Regenerate();
  ring.Regenerate();
  EXPECT_FLOAT_EQ(ZOf("Patch0"), 300);
  EXPECT_FLOAT_EQ(ZOf("Patch100"), 400);
  EXPECT_FLOAT_EQ(ZOf("Patch200"), 200);
}

TEST_F(EnvironmentRegeneratorTest, MovedPatchTakesFrontmostXAndYAndCarriesItsChildren) {
  auto& ring = MakeRing({0, 50}, 50);
  // Differs from MakeRing's x of 2 and y of -1, so a moved patch that kept its own x and y would
  // fail.
  ring.patches[1]->GetTransform().Position(Vec3(5, 3, 50));
  GameObject& coin = GameObject::Create("Coin", ring.patches[0].Get());
  coin.GetTransform().LocalPosition(Vec3(1, 0.5f, 10));
  ring.Regenerate();
  // The new z is 50 + 50; the coin then adds its local (1, 0.5, 10) to the patch's (5, 3, 100).
  EXPECT_EQ(ring.patches[0]->GetTransform().Position(), Vec3(5, 3, 100));
  EXPECT_EQ(coin.GetTransform().Position(), Vec3(6, 3.5f, 110));
}

TEST(SortListByTransformZTest, ComparesByZ) {
  testing_support::TempFolder folder;
  Engine engine;
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  // Here x runs against z, so comparing by x would flip both signs.
  a.GetTransform().Position(Vec3(9, 0, 1));
  b.GetTransform().Position(Vec3(-9, 0, 2));
  const auto comparer = EnvironmentRegenerator::SortListByTransformZAscending();
  EXPECT_EQ(comparer.Compare(b, a), 1);
  EXPECT_EQ(comparer.Compare(a, b), -1);
  EXPECT_EQ(comparer.Compare(a, a), 0);
}
