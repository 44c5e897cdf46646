// The pickups of both kinds of play are told apart by their outline and symbol, not only by
// their colour: no two kinds are built of the same pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/endless/Pickup.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using Piece = std::tuple<std::uint64_t, int, int, int>;

// The pieces of a look: each mesh with its size in centimetres, colour left out.
std::vector<Piece> Outline(const engine::GameObject& pickup) {
  std::vector<Piece> pieces;
  for (const engine::MeshRenderer* r : pickup.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Vec3 s = r->GetGameObject().GetTransform().LocalScale();
    pieces.emplace_back(r->Mesh() ? r->Mesh()->Id() : 0, static_cast<int>(s.x * 100),
                        static_cast<int>(s.y * 100), static_cast<int>(s.z * 100));
  }
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

class PickupShapesTest : public scene_testing::SceneTest {
 protected:
  static void ExpectApart(const std::map<std::string, std::vector<Piece>>& kinds,
                          std::size_t expected) {
    ASSERT_EQ(kinds.size(), expected);
    for (const auto& [name, outline] : kinds) {
      // A body and a symbol at least.
      EXPECT_GE(outline.size(), 3u) << name;
      for (const auto& [other, otherOutline] : kinds)
        if (other != name) EXPECT_NE(outline, otherOutline) << name << " looks like " << other;
    }
  }
};

TEST_F(PickupShapesTest, EndlessCoinsBoltsAndMagnetsDifferByShape) {
  Load("Endless");
  std::map<std::string, std::vector<Piece>> kinds;
  for (const Pickup* p : engine::FindObjectsOfType<Pickup>()) {
    const std::string name = p->pickupType == PickupType::COIN   ? "coin"
                             : p->pickupType == PickupType::BOLT ? "bolt"
                                                                 : "magnet";
    const std::vector<Piece> outline = Outline(p->GetGameObject());
    auto [at, added] = kinds.emplace(name, outline);
    EXPECT_EQ(at->second, outline) << "every " << name << " looks the same";
  }
  ExpectApart(kinds, 3);
}

TEST_F(PickupShapesTest, RaceCoinsNitroAndAutomaticNitroDifferByShape) {
  Load("GamePlay");
  const engine::GameObject* pickups = engine::GameObject::Find("Pickups");
  ASSERT_NE(pickups, nullptr);
  std::map<std::string, std::vector<Piece>> kinds;
  for (const engine::Transform* child : pickups->GetTransform().Children()) {
    const engine::GameObject& o = child->GetGameObject();
    kinds.emplace(o.Name(), Outline(o));
  }
  ExpectApart(kinds, 3);
  EXPECT_TRUE(kinds.count("NitroTrigger") && kinds.count("AutoNitroTrigger"));
}

}  // namespace
