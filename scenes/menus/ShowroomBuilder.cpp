/*
 * Builds the menu's 3D scene in code: a fixed camera and one directional light, then a disc with
 * the catalogue's cars standing on it. All the car models are created up front under one turning
 * object, and later only their active flags change. The caller gets pointers to the root, the
 * lineup and the models, and has to give the lineup its selection panel, because its LateUpdate
 * returns early without one.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scenes/art/cars/CarModels.h"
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
  // The turning component sits on the cars' parent, so the disc itself stays still.
  car.AddComponent<Turntable>();
  showroom.entries = catalogue::LoadCars();
  auto& lineup = root.AddComponent<ShowroomLineup>();
  showroom.lineup = &lineup;
  for (const catalogue::CarEntry& entry : showroom.entries) {
    engine::GameObject& model = engine::GameObject::Create(entry.name, &car);
    art::cars::BuildCatalogueCar(model, entry, true);
    // The list is still empty for the first car only, so that one starts visible and the rest
    // hidden.
    model.SetActive(showroom.models.empty());
    showroom.models.push_back(&model);
    // Models are added in catalogue order because the lineup compares this index with the panel's
    // CurrentPlayer.
    lineup.models.emplace_back(&model);
  }
  root.SetActive(false);
  return showroom;
}

}  // namespace scenes::menu
