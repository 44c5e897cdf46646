/*
 * Assembles a car from scaled boxes and cylinders under one root, working out positions from the
 * CarShape measurements. Glass, tyres, rims and lenses use materials shared between cars, while
 * the paint is created for each call. The pieces that change later (body, wheels and lamp lights)
 * come back as plain pointers to objects that belong to root's hierarchy, so they are no use once
 * those objects are gone.
 */
#include "scenes/art/LowPolyCar.h"

#include <memory>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/MeshPart.h"

namespace scenes::art {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec3;

struct SharedLooks {
  std::shared_ptr<Material> glass = Material::Create({0.12f, 0.16f, 0.22f, 1});
  std::shared_ptr<Material> tyre = Material::Create({0.08f, 0.08f, 0.08f, 1});
  std::shared_ptr<Material> rim = Material::Create({0.7f, 0.72f, 0.75f, 1});
  std::shared_ptr<Material> head = [] {
    auto m = Material::Create({1, 1, 0.9f, 1});
    m->EmissionColor({0.6f, 0.6f, 0.5f, 1});
    return m;
  }();
  std::shared_ptr<Material> tail = [] {
    auto m = Material::Create({0.8f, 0.05f, 0.05f, 1});
    m->EmissionColor({0.5f, 0.0f, 0.0f, 1});
    return m;
  }();
  std::shared_ptr<Material> signal = [] {
    auto m = Material::Create({1, 0.55f, 0.05f, 1});
    m->EmissionColor({0.3f, 0.15f, 0, 1});
    return m;
  }();
};

// Built on the first call and kept until the program ends. Changing one of these materials would
// change it on every car built here.
const SharedLooks& Looks() {
  static const SharedLooks looks;
  return looks;
}

// Intensity is what switches a lamp on or off: a lamp made with 0 exists but is dark until someone
// raises it through the returned light.
engine::Light& Lamp(GameObject& parent, const char* name, const Vec3& position, const Color& color,
                    float intensity) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.GetTransform().LocalPosition(position);
  auto& light = obj.AddComponent<engine::Light>();
  light.Type(engine::LightType::Point);
  light.Color(color);
  light.Intensity(intensity);
  light.Range(8);
  // Lamps light nothing; they are seen as glows.
  light.CullingMask(0);
  light.RenderMode(engine::LightRenderMode::ForceVertex);
  light.GlowSize(0.45f);
  return light;
}
}  // namespace

CarParts BuildLowPolyCar(GameObject& root, const Color& paint, const CarShape& s,
                         bool headLightsOn) {
  const SharedLooks& looks = Looks();
  auto paintMat = Material::Create(paint);
  const auto box = engine::Mesh::Box();
  CarParts parts;
  // The underside sits below the top of the wheels, so they reach up into the body. With the
  // default shape it is 0.34 × 0.55 = 0.187 m up, and the body's centre is at 0.187 + 0.325 =
  // 0.512 m.
  const float ground = s.wheelRadius * 0.55f;
  const float bodyY = ground + s.bodyHeight * 0.5f;
  GameObject& body =
      Part(root, "Body", box, paintMat, {0, bodyY, 0}, {s.width, s.bodyHeight, s.length});
  body.GetComponent<engine::MeshRenderer>()->Shadow(engine::ShadowKind::Shape);
  parts.body = &body;

  const float cabinLen = s.length * s.cabinShare;
  const float cabinZ = s.length * s.cabinOffset;
  const float cabinY = ground + s.bodyHeight + s.cabinHeight * 0.5f;
  Part(root, "Cabin", box, looks.glass, {0, cabinY, cabinZ},
       {s.width * 0.86f, s.cabinHeight, cabinLen})
      .GetComponent<engine::MeshRenderer>()
      ->Shadow(engine::ShadowKind::Shape);
  // Centred on the cabin's top face, so half of its 0.08 m thickness sinks into the glass. It is a
  // little wider than the cabin and overhangs the sides.
  Part(root, "Roof", box, paintMat, {0, cabinY + s.cabinHeight * 0.5f, cabinZ},
       {s.width * 0.9f, 0.08f, cabinLen * 0.92f});
  // Pillars between the windows read the cabin as a car's rather than a glass box.
  Part(root, "Pillar", box, paintMat, {0, cabinY, cabinZ}, {s.width * 0.88f, s.cabinHeight, 0.12f});

  const auto wheel = engine::Mesh::Cylinder(14);
  // The tyres are 0.26 m wide and centred 0.12 m inside the body's side, so they stand out by 0.01
  // m.
  const float wx = s.width * 0.5f - 0.12f, wz = s.length * 0.32f;
  // This order becomes the order of CarParts::wheels, which the header promises to callers.
  const Vec3 wheelSpots[4] = {{-wx, s.wheelRadius, wz},
                              {wx, s.wheelRadius, wz},
                              {-wx, s.wheelRadius, -wz},
                              {wx, s.wheelRadius, -wz}};
  for (const Vec3& spot : wheelSpots) {
    // The wheel object carries only a position. Tyre and rim keep their own scale and quarter turn
    // beneath it, so turning the wheel moves both together without skewing them.
    GameObject& w = GameObject::Create("Wheel", &root);
    w.GetTransform().LocalPosition(spot);
    GameObject& tyre = Part(w, "Tyre", wheel, looks.tyre, {0, 0, 0},
                            {s.wheelRadius * 2, 0.26f, s.wheelRadius * 2});
    // The cylinder stands along y, so a quarter turn about z lays it along the axle; its y scale
    // is therefore the tyre's width.
    tyre.GetTransform().LocalEulerAngles({0, 0, 90});
    // The rim is slightly thicker than the tyre and shifted outwards, so its outer face stands
    // 0.025 m proud while its inner face stays hidden within the tyre.
    GameObject& hub = Part(w, "Rim", wheel, looks.rim, {spot.x < 0 ? -0.02f : 0.02f, 0, 0},
                           {s.wheelRadius * 1.1f, 0.27f, s.wheelRadius * 1.1f});
    hub.GetTransform().LocalEulerAngles({0, 0, 90});
    parts.wheels.push_back(&w);
  }

  const float front = s.length * 0.5f, lampY = bodyY + s.bodyHeight * 0.15f;
  const float lx = s.width * 0.5f - 0.28f;
  for (float side : {-1.0f, 1.0f}) {
    Part(root, "HeadLamp", box, looks.head, {side * lx, lampY, front + 0.01f},
         {0.36f, 0.14f, 0.04f});
    Part(root, "TailLamp", box, looks.tail, {side * lx, lampY, -front - 0.01f},
         {0.36f, 0.14f, 0.04f});
    // The glow sits 0.1 m beyond the body's end, clear of the lens, whose face is at 0.03 m.
    parts.headLights.push_back(&Lamp(root, "HeadLight", {side * lx, lampY, front + 0.1f},
                                     {1, 0.95f, 0.8f, 1}, headLightsOn ? 1.0f : 0.0f));
    parts.brakeLights.push_back(
        &Lamp(root, "BrakeLight", {side * lx, lampY, -front - 0.1f}, {1, 0.1f, 0.05f, 1}, 0));
    for (float end : {front, -front}) {
      Part(root, "SignalLamp", box, looks.signal, {side * (s.width * 0.5f - 0.05f), lampY, end},
           {0.12f, 0.1f, 0.06f});
      parts.signalLights.push_back(&Lamp(
          root, "SignalLight", {side * (s.width * 0.5f), lampY, end + (end > 0 ? 0.1f : -0.1f)},
          {1, 0.6f, 0.1f, 1}, 0));
    }
  }
  return parts;
}

}  // namespace scenes::art
