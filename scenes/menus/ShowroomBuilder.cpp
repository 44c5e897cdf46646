#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scenes/art/LowPolyCar.h"
#include "scenes/menus/MenuPanels.h"
#include "scenes/menus/Showroom.h"

namespace scenes::menu {

void BuildMenuCameraAndLights() {
  engine::GameObject& cameraObject = engine::GameObject::Create("MenuCamera");
  cameraObject.Tag("MainCamera");
  cameraObject.GetTransform().Position({-1.2f, 2.2f, -7.5f});
  cameraObject.GetTransform().EulerAngles({10, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(45);
  camera.BackgroundColor({0.07f, 0.09f, 0.14f, 1});
  engine::RenderSettings::Fog(false);
  engine::RenderSettings::AmbientLight({0.5f, 0.52f, 0.6f, 1});

  engine::GameObject& key = engine::GameObject::Create("ShowroomLight");
  key.GetTransform().EulerAngles({45, -30, 0});
  auto& light = key.AddComponent<engine::Light>();
  light.Type(engine::LightType::Directional);
  light.Color({1, 0.97f, 0.92f, 1});
  light.Intensity(0.9f);
}

Showroom BuildShowroom() {
  Showroom showroom;
  engine::GameObject& root = engine::GameObject::Create("Showroom");
  showroom.root = &root;
  engine::GameObject& table = engine::GameObject::Create("Turntable", &root);
  table.GetTransform().LocalScale({6.0f, 0.12f, 6.0f});
  table.GetTransform().LocalPosition({0, -0.06f, 0});
  table.AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(32),
                                           engine::Material::Create({0.18f, 0.2f, 0.26f, 1}));

  engine::GameObject& car = engine::GameObject::Create("ShowroomCar", &root);
  car.AddComponent<Turntable>();
  const art::CarParts parts = art::BuildLowPolyCar(car, {0.86f, 0.18f, 0.16f, 1}, {}, true);
  showroom.body = parts.body->GetComponent<engine::MeshRenderer>();
  // Rims get a material of their own so tinting them leaves every other car's rims alone.
  showroom.rim = engine::Material::Create({0.7f, 0.72f, 0.75f, 1});
  auto& paint = car.AddComponent<PaintFollower>();
  paint.body = showroom.body;
  for (engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const std::string& name = r->GetGameObject().Name();
    if (name == "Rim") r->SharedMaterial(showroom.rim);
    if (name == "Roof" || name == "Pillar") paint.followers.push_back(r);
  }
  root.SetActive(false);
  return showroom;
}

}  // namespace scenes::menu
