// Every pickup of the game in a row on a stretch of asphalt, a time gate behind them and each
// named below, for checking that they stay apart by shape when their colours do not.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/PickupShapes.h"
#include "scenes/art/TimeGate.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Distance between neighbouring pickups in world units. The screen names have a pitch of their
// own, so a change here needs kScreenPitch adjusted too.
constexpr float kPitch = 2.1f;

void BuildWorld() {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.Tag("MainCamera");
  cameraObject.GetTransform().Position({0, 2.4f, -6.5f});
  // Tilting by 8 degrees lowers the centre of the view by about 0.9 over the 6.5 units to the row,
  // from 2.4 to roughly 1.5, a little above the pickups.
  cameraObject.GetTransform().EulerAngles({8, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(55);
  camera.FarClipPlane(300);
  camera.BackgroundColor({0.55f, 0.7f, 0.9f, 1});
  engine::RenderSettings::AmbientLight({0.5f, 0.5f, 0.55f, 1});

  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.GetTransform().EulerAngles({45, -30, 0});
  auto& sun = sunObject.AddComponent<engine::Light>();
  sun.Type(engine::LightType::Directional);
  sun.Color({1, 0.97f, 0.9f, 1});
  sun.Intensity(0.85f);

  GameObject& ground = GameObject::Create("Ground");
  art::Part(ground, "Asphalt", engine::Mesh::Plane(),
            engine::Material::Create({0.2f, 0.2f, 0.22f, 1}), {0, 0, 30}, {40, 1, 80});

  GameObject& row = GameObject::Create("Pickups");
  GameObject* slot[5];
  for (int i = 0; i < 5; ++i) {
    slot[i] = &GameObject::Create("Slot" + std::to_string(i), &row);
    // Subtracting 2 centres the five slots on x = 0: they stand at -4.2, -2.1, 0, 2.1 and 4.2.
    slot[i]->GetTransform().LocalPosition({(i - 2) * kPitch, 0, 0});
  }
  art::CoinLook(*slot[0], {0, 1, 0}, 0.9f, {1, 0.78f, 0.1f, 1});
  art::BoltLook(*slot[1], {0, 1, 0}, 1.3f, {0.3f, 0.8f, 1, 1});
  art::MagnetLook(*slot[2], {0, 1, 0}, 1.2f, {0.9f, 0.15f, 0.2f, 1});
  art::NitroLook(*slot[3], {0, 0.9f, 0}, 1.5f, {0.2f, 0.6f, 1, 1}, false);
  // Uses the same shape function, height and size as the slot before; only the colour and the last
  // argument differ, so that flag has to make the two distinguishable without colour.
  art::NitroLook(*slot[4], {0, 0.9f, 0}, 1.5f, {0.9f, 0.2f, 1, 1}, true);

  GameObject& gate = GameObject::Create("Gate");
  // At z 16 the gate is 22.5 units from the camera along z, behind the row at z 0 and well inside
  // the far clip plane.
  gate.GetTransform().Position({0, 0, 16});
  art::TimeGate(gate, *art::MakeTimeGateLook());
}

// Names are fixed screen positions, not projections of the slots. They line up only for the camera
// position, tilt and field of view set in BuildWorld, so changing any of those means measuring
// them again.
void BuildNames() {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const char* names[5] = {"COIN", "BOLT", "MAGNET", "NITRO", "AUTO NITRO"};
  // Where the slots stand on the screen, in reference units from the centre.
  constexpr float kScreenPitch = 345;
  // The order of names must match the slots. The same centring by 2 gives x offsets of -690, -345,
  // 0, 345 and 690, and a width of 330 leaves 15 units between neighbours. Anchored at the bottom
  // centre, the names sit 150 above the lower edge.
  for (int i = 0; i < 5; ++i)
    engine::ui::Label(std::string("Name") + names[i], canvas,
                      {{(i - 2) * kScreenPitch, 150}, {330, 70}, {0.5f, 0}}, names[i], 44);
  // Anchored at the top centre instead, so the gate's name hangs 235 below the upper edge.
  engine::ui::Label("NameGate", canvas, {{0, -235}, {400, 60}, {0.5f, 1}}, "TIME GATE", 44);
}

}  // namespace

void RegisterPickupShowcase() {
  engine::SceneManager::Register("PickupShowcase", [](engine::Scene&) {
    BuildWorld();
    BuildNames();
  });
}

}  // namespace scenes
