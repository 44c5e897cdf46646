// The highway's art on its own: time gates, the roadside of every theme and transition, and
// the road's markings. Visual only, so nothing of it may carry a collider.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "scenes/art/RoadMarkings.h"
#include "scenes/art/Roadside.h"
#include "scenes/art/TimeGate.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using scenes::art::Theme;

class HighwayArtTest : public testing_support::EngineTest {
 protected:
  static void Collect(const GameObject& o, const std::string& name,
                      std::vector<const GameObject*>& found) {
    if (o.Name() == name) found.push_back(&o);
    for (const engine::Transform* child : o.GetTransform().Children())
      Collect(child->GetGameObject(), name, found);
  }
  static std::vector<const GameObject*> Named(const GameObject& root, const std::string& name) {
    std::vector<const GameObject*> found;
    Collect(root, name, found);
    return found;
  }
  static std::size_t Colliders(const GameObject& root) {
    return root.GetComponentsInChildren<engine::Collider>().size();
  }
};

TEST_F(HighwayArtTest, AGatesBoardTellsTheSecondsItGives) {
  struct Case {
    float seconds;
    const char* label;
  };
  for (const Case& c : std::vector<Case>{{10, "+10 s"},
                                         {7.5f, "+7.5 s"},
                                         {12.04f, "+12 s"},
                                         {0, "+0 s"},
                                         {-5, "-5 s"},
                                         {std::numeric_limits<float>::quiet_NaN(), "+0 s"}}) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(scenes::art::TimeGateLabel(c.seconds), c.label);
  }
}

TEST_F(HighwayArtTest, ATimeGateArchesOverTheRoadWithItsTimeWrittenOnIt) {
  scenes::art::TimeGateLayout layout;
  layout.centreX = 1;
  layout.span = 21;
  layout.seconds = 15;
  const auto look = scenes::art::MakeTimeGateLook(layout);
  EXPECT_EQ(look->labelTexture.rfind("time-gate +15 s", 0), 0u);
  const auto image = engine::Textures::Find(look->labelTexture);
  ASSERT_NE(image, nullptr);
  // The board keeps the painted label's proportions and fits between the pillars.
  EXPECT_NEAR(look->boardWidth / look->boardHeight,
              static_cast<float>(image->width) / static_cast<float>(image->height), 1e-3);
  EXPECT_LT(look->boardWidth, layout.span - 2);
  EXPECT_TRUE(look->arch->Closed());

  GameObject& parent = GameObject::Create("CheckPoint");
  const GameObject& gate = scenes::art::TimeGate(parent, *look);
  const auto pillars = Named(gate, "Pillar");
  ASSERT_EQ(pillars.size(), 2u);
  for (const GameObject* p : pillars)
    EXPECT_NEAR(std::abs(p->GetTransform().Position().x - layout.centreX), layout.span / 2, 1e-4);
  const auto labels = Named(gate, "Label");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainTexture(),
            look->labelTexture);
  // Over the traffic: the board's lowest edge well above a car's roof.
  EXPECT_GT(labels[0]->GetTransform().Position().y - look->boardHeight / 2, 5);
  EXPECT_EQ(Colliders(gate), 0u);
}

TEST_F(HighwayArtTest, EveryThemeAndEveryTransitionDressesTheRoadsideWithoutColliders) {
  const scenes::art::RoadsideLayout layout;
  const Theme themes[] = {Theme::City, Theme::Autumn, Theme::Desert, Theme::Snow, Theme::Bridge};
  for (int i = 0; i < 5; ++i)
    for (const bool transition : {false, true}) {
      const Theme theme = themes[i], from = transition ? themes[(i + 4) % 5] : theme;
      SCOPED_TRACE(scenes::art::RegionName(theme) + (transition ? " from the one before" : ""));
      GameObject& patch = GameObject::Create("Patch");
      const GameObject& side = scenes::art::Roadside(patch, layout, theme, from, 7);
      EXPECT_EQ(Colliders(side), 0u);
      const auto meshes = side.GetComponentsInChildren<engine::MeshRenderer>();
      EXPECT_GT(meshes.size(), 10u);
      EXPECT_LT(meshes.size(), 400u) << "a patch's roadside stays cheap to draw";
      // The sign that names the region ahead stands only where a region begins.
      EXPECT_EQ(Named(side, "Sign").size(), transition ? 1u : 0u);
      // The roadside posts are one closed mesh per row, drawn without back faces.
      for (const GameObject* posts : Named(side, "Posts"))
        EXPECT_TRUE(posts->GetComponent<engine::MeshRenderer>()->Mesh()->Closed());
      EXPECT_EQ(Named(side, "Posts").empty(), theme == Theme::Bridge && from == Theme::Bridge);
      const bool water = !Named(side, "Water").empty(), ground = !Named(side, "Ground").empty();
      EXPECT_EQ(water, theme == Theme::Bridge || from == Theme::Bridge);
      EXPECT_EQ(ground, theme != Theme::Bridge || from != Theme::Bridge);
      for (const engine::MeshRenderer* r : meshes) {
        const engine::Vec3 p = r->GetTransform().Position();
        EXPECT_GE(p.z, -1) << r->GetGameObject().Name();
        EXPECT_LE(p.z, layout.length + 1) << r->GetGameObject().Name();
        // Nothing stands on the asphalt: over it only lamp arms and the bridge's pylon beam,
        // high above the traffic (the row of posts is one mesh placed at the patch's origin).
        if (std::abs(p.x) < layout.roadWidth / 2 && r->GetGameObject().Name() != "Posts")
          EXPECT_GT(p.y, 5) << r->GetGameObject().Name() << " at x " << p.x;
      }
      engine::DestroyImmediate(patch);
    }
}

TEST_F(HighwayArtTest, KerbsPostsAndStreaksAreCheapAndRepeatAlongAPatch) {
  const auto kerb = scenes::art::KerbMesh({0.35f, 0.18f, 100}, 5);
  EXPECT_TRUE(kerb->Closed());
  EXPECT_EQ(kerb->Indices().size(), 36u) << "the stripes are painted, not modelled";
  float vMax = 0;
  for (const engine::Vertex& v : kerb->Vertices()) vMax = std::max(vMax, v.uv.y);
  EXPECT_FLOAT_EQ(vMax, 20) << "one red and one white stripe every 5 m";
  EXPECT_TRUE(engine::Textures::Has(scenes::art::KerbStripes()));

  struct Period {
    float length, wanted, fitted;
  };
  for (const Period& p :
       std::vector<Period>{{100, 12.5f, 12.5f}, {100, 12, 12.5f}, {50, 5, 5}, {10, 30, 10}}) {
    SCOPED_TRACE(testing::Message() << p.length << " m, " << p.wanted << " m wanted");
    EXPECT_FLOAT_EQ(scenes::art::FittedPeriod(p.length, p.wanted), p.fitted);
  }

  // Four dashed lines between five lanes, eight dashes each along 100 m.
  const auto streaks = scenes::art::LaneStreaks(17.5f, 5, 100);
  EXPECT_EQ(streaks->Indices().size(), 4u * 8u * 3u * 6u);
  bool fades = false;
  for (const engine::Vertex& v : streaks->Vertices()) fades = fades || v.color.r < 0.5f;
  EXPECT_TRUE(fades) << "each streak's ends fade into the asphalt";
}

}  // namespace
