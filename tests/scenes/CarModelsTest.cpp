// The catalogue's cars as the player sees them: each builds a model of its own (its family's
// silhouette), the showroom, the endless run and the level race show the chosen car's model, and
// no traffic car on the highway nor any opponent in a race wears the player's paint.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CarCatalogue.h"
#include "game/core/SaveData.h"
#include "scenes/art/cars/CarModels.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenes::art::cars::PaintDistance;
using scenes::art::cars::PaintOf;

// Holds what is built or loaded against the catalogue, which each test's fixture reads afresh. One
// test builds the cars directly; the others load a scene and then look up its objects by name or
// tag. Where a certain car is to be driven, Choose has to run before Load, because the scene is
// built around the choice it finds. A car is told by its body's mesh and by its paint, and paints
// that must differ are compared by distance, not by mere inequality.
struct ModelLook {
  std::size_t vertices = 0;
  engine::Vec3 size{0};
  bool operator<(const ModelLook& o) const {
    return std::tie(vertices, size.x, size.y, size.z) <
           std::tie(o.vertices, o.size.x, o.size.y, o.size.z);
  }
};

// Gives the first renderer that sits on an object named "Body", or null when there is none, so the
// tests assert on the result before they read its mesh.
const engine::MeshRenderer* BodyOf(const engine::GameObject& car) {
  for (const engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->GetGameObject().Name() == "Body") return r;
  return nullptr;
}

class CarModelsTest : public scene_testing::SceneTest {
 protected:
  // The progress record with car index chosen, as the car selection leaves it.
  static void Choose(int index) {
    // The saved selection and the manager's current index get the same number, so a scene that
    // reads either one finds the same car.
    GameManager::Instance()->InitializeGame();
    SaveData::Instance()->LastSelectedPlayer = index;
    GameManager::Instance()->CurrentPlayer(index);
  }
  // Walks the scene's root objects alone: a tagged object that hangs under another one is not
  // found.
  static std::vector<const engine::GameObject*> Tagged(const std::string& tag) {
    std::vector<const engine::GameObject*> found;
    for (const engine::GameObject* o : engine::SceneManager::ActiveScene()->RootObjects())
      if (o->CompareTag(tag)) found.push_back(o);
    return found;
  }
  // The position in this list is the index that Choose takes and the order in which the showroom
  // steps through the cars.
  const std::vector<catalogue::CarEntry> cars = catalogue::LoadCars();
};

TEST_F(CarModelsTest, EachCatalogueCarBuildsAModelOfItsOwn) {
  // A car added or removed means a change here. The run and race test picks indices up to 5, which
  // needs these six entries.
  ASSERT_EQ(cars.size(), 6u);
  std::set<ModelLook> looks;
  std::set<catalogue::CarModel> families;
  for (const catalogue::CarEntry& car : cars) {
    engine::GameObject& root = engine::GameObject::Create(car.name);
    const scenes::art::CarParts parts = scenes::art::cars::BuildCatalogueCar(root, car, true);
    ModelLook look;
    // Vertices are summed over the renderers of the whole car, while the size below comes from the
    // body alone. Two cars count as alike only if the sum and all three extents match.
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>())
      look.vertices += r->Mesh()->Vertices().size();
    const engine::MeshRenderer* body = BodyOf(root);
    ASSERT_NE(body, nullptr) << car.name;
    look.size = body->Mesh()->LocalBounds().Size();
    looks.insert(look);
    families.insert(car.model);
    // Closed, so the renderer may skip its back faces; painted in the catalogue's colour.
    EXPECT_TRUE(body->Mesh()->Closed()) << car.name;
    // PaintOf gives an optional, and an empty one equals no colour, so a car without paint fails
    // here as well.
    EXPECT_EQ(PaintOf(root), car.color) << car.name;
    EXPECT_GT(body->SharedMaterial()->Gloss(), 0) << car.name;
    EXPECT_NE(root.FindChild("Glass"), nullptr) << car.name;
    EXPECT_EQ(parts.wheels.size(), 4u) << car.name;
    EXPECT_EQ(parts.headLights.size(), 2u) << car.name;
    EXPECT_EQ(parts.brakeLights.size(), 2u) << car.name;
    EXPECT_EQ(parts.signalLights.size(), 4u) << car.name;
    // Wheels on the ground, the car facing +z around the origin.
    const engine::MeshBounds& b = body->Mesh()->LocalBounds();
    // Each end reaches more than 1.8 from the origin, which makes the body longer than 3.6 and
    // keeps the origin well inside it.
    EXPECT_GT(b.max.z, 1.8f) << car.name;
    EXPECT_LT(b.min.z, -1.8f) << car.name;
    EXPECT_GT(b.min.y, 0) << car.name;
  }
  // A set drops duplicates: if two of the six cars shared a look, it would hold five and the sizes
  // would differ.
  EXPECT_EQ(looks.size(), cars.size());
  EXPECT_EQ(families.size(), cars.size());
}

TEST_F(CarModelsTest, TheShowroomShowsEachCarsOwnModel) {
  Load("MainMenu");
  ASSERT_TRUE(Click("PlayBtn"));
  const engine::GameObject* turntable = engine::GameObject::Find("Showroom/ShowroomCar");
  ASSERT_NE(turntable, nullptr);
  // Relies on the showroom opening at the first car. Each check but the last is followed by one
  // click, so six cars take five.
  for (std::size_t i = 0; i < cars.size(); ++i) {
    std::vector<std::string> shown;
    for (const engine::Transform* model : turntable->GetTransform().Children())
      if (model->GetGameObject().ActiveInHierarchy())
        shown.push_back(model->GetGameObject().Name());
    // Comparing whole lists demands exactly one active model: none, two, or the wrong one all
    // fail.
    EXPECT_EQ(shown, std::vector<std::string>{cars[i].name}) << i;
    if (i + 1 < cars.size()) ASSERT_TRUE(Click("NextPlayer")) << i;
  }
}

TEST_F(CarModelsTest, TheRunAndTheRaceDriveTheChosenCarsModelWithItsMarker) {
  for (const char* scene : {"Endless", "GamePlay"})
    for (int index : {0, 3, 5}) {
      Choose(index);
      Load(scene);
      const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
      ASSERT_NE(player, nullptr) << scene << " " << index;
      const engine::MeshRenderer* body = BodyOf(*player);
      ASSERT_NE(body, nullptr) << scene << " " << index;
      const catalogue::CarEntry& car = cars[static_cast<std::size_t>(index)];
      // The mesh carries its design's name followed by "Body", so the name is enough to tell the
      // family without comparing shapes.
      EXPECT_EQ(body->Mesh()->Name(),
                std::string(scenes::art::cars::DesignOf(car.model).name) + "Body")
          << scene << " " << index;
      EXPECT_EQ(PaintOf(*player), car.color) << scene << " " << index;
      EXPECT_NE(player->FindChild("PlayerMarker"), nullptr) << scene << " " << index;
    }
}

TEST_F(CarModelsTest, NoTrafficCarWearsThePlayersPaint) {
  for (int index = 0; index < static_cast<int>(cars.size()); ++index) {
    Choose(index);
    Load("Endless");
    // The pool makes its copies after its spawn delay.
    StepSeconds(1.5f);
    const engine::Color paint = cars[static_cast<std::size_t>(index)].color;
    const std::vector<const engine::GameObject*> traffic = Tagged("Traffic");
    // Without a lower bound, a road with no traffic would pass the loop below unchecked.
    EXPECT_GE(traffic.size(), 10u) << cars[static_cast<std::size_t>(index)].name;
    for (const engine::GameObject* car : traffic) {
      const std::optional<engine::Color> worn = PaintOf(*car);
      ASSERT_TRUE(worn) << car->Name();
      // A distance equal to the minimum still passes; only a closer paint fails.
      EXPECT_GE(PaintDistance(*worn, paint), scenes::art::cars::kMinPaintDistance)
          << car->Name() << " beside " << cars[static_cast<std::size_t>(index)].name;
    }
  }
}

TEST_F(CarModelsTest, OpponentsRaceInCatalogueBodiesAndNeverInThePlayersPaint) {
  // Every mesh name a catalogue body can have, gathered once from the designs, since opponents may
  // wear any of them.
  std::set<std::string> bodies;
  for (int model = 0; model < catalogue::kCarModelCount; ++model)
    bodies.insert(
        std::string(scenes::art::cars::DesignOf(static_cast<catalogue::CarModel>(model)).name) +
        "Body");
  for (int index = 0; index < static_cast<int>(cars.size()); ++index) {
    const catalogue::CarEntry& car = cars[static_cast<std::size_t>(index)];
    Choose(index);
    Load("GamePlay");
    const std::vector<const engine::GameObject*> opponents = Tagged("Opponent");
    // Fewer than two opponents could never show the two different bodies asked for at the end.
    ASSERT_GE(opponents.size(), 2u) << car.name;
    std::set<std::string> worn;
    for (const engine::GameObject* opponent : opponents) {
      const engine::MeshRenderer* body = BodyOf(*opponent);
      ASSERT_NE(body, nullptr) << opponent->Name();
      EXPECT_TRUE(bodies.count(body->Mesh()->Name())) << body->Mesh()->Name();
      worn.insert(body->Mesh()->Name());
      const std::optional<engine::Color> paint = PaintOf(*opponent);
      ASSERT_TRUE(paint) << opponent->Name();
      EXPECT_GE(PaintDistance(*paint, car.color), scenes::art::cars::kMinPaintDistance)
          << opponent->Name() << " beside " << car.name;
    }
    // Opponents may share a body: three of them in two different bodies pass, three in the same
    // one do not.
    EXPECT_GE(worn.size(), 2u) << car.name;
  }
}

}  // namespace
