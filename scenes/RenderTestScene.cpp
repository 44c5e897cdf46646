/*
 * Builds a fixed scene that exercises the renderer: lit low-poly geometry, fog, transparency,
 * particles and interface widgets. RegisterRenderTest hands the scene manager a callback that
 * builds the world first and the interface second. All positions, colours and readings are
 * constants or follow from loop indices, with no game state behind them. LaneX and the lane
 * constants are shared by the road, cars, camera and smoke, so these stay aligned if the lane
 * width changes.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "scenes/art/LowPolyCar.h"
#include "scenes/art/Scenery.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kLanes = 4;
constexpr float kLaneWidth = 3.5f;
constexpr float kPatchLength = 100;

// Centres the lanes on x = 0: lanes 0 to 3 lie at -5.25, -1.75, 1.75 and 5.25.
float LaneX(int lane) {
  return (static_cast<float>(lane) - (kLanes - 1) * 0.5f) * kLaneWidth;
}

using engine::ui::Label;
using engine::ui::Panel;

void BuildHud() {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const Color bar{0.05f, 0.07f, 0.12f, 0.72f};
  GameObject& top =
      Panel("TopBar", canvas, {{0, -70}, {1880, 120}, {0.5f, 1}}, bar).GetGameObject();
  Label("coinsText", top, {{230, 0}, {400, 90}, {0, 0.5f}}, "COINS 1250", 56,
        engine::TextAnchor::MiddleLeft);
  Label("gameplayTimerText", top, {{0, 0}, {400, 100}}, "01:30", 72);
  Label("hitsText", top, {{-230, 0}, {400, 90}, {1, 0.5f}}, "HITS 3", 56,
        engine::TextAnchor::MiddleRight);

  // Power-up meters: a horizontal bar and a radial dial.
  Panel("BoosterBack", canvas, {{260, -190}, {420, 36}, {0, 1}}, {0, 0, 0, 0.6f});
  // Same place and size as its back panel, so the unfilled 35 percent shows the dark bar beneath.
  // It has to be created after the back to be drawn over it.
  auto& booster =
      Panel("BoosterFill", canvas, {{260, -190}, {420, 36}, {0, 1}}, {1, 0.75f, 0.1f, 1});
  booster.Filled(true);
  booster.FillAmount(0.65f);
  Panel("MagnetBack", canvas, {{-140, -230}, {130, 130}, {1, 1}}, {0, 0, 0, 0.6f}).Sprite("glow");
  auto& magnet =
      Panel("MagnetFill", canvas, {{-140, -230}, {120, 120}, {1, 1}}, {0.3f, 0.8f, 1, 1});
  // The dial is 120 wide on a back of 130, which leaves a rim of 5 all round.
  magnet.Filled(true);
  magnet.Method(engine::FillMethod::Radial360);
  magnet.FillOrigin(2);
  magnet.FillAmount(0.7f);

  // On-screen steering controls.
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the left pad and 1 the right; the anchor and the sign of the offset flip together,
    // so both pads sit 170 in from their own edge.
    const char* name = side ? "RIGHT" : "LEFT";
    auto& pad =
        Panel(name, canvas, {{side ? -170.0f : 170.0f, 170}, {240, 240}, {side ? 1.0f : 0.0f, 0}},
              {1, 1, 1, 0.25f});
    Label("Arrow", pad.GetGameObject(), {{0, 0}, {240, 240}}, side ? ">" : "<", 140);
  }
  Label("infoText", canvas, {{0, 90}, {1100, 120}, {0.5f, 0}},
        "Lane 0 is on the left \xE2\x80\x94 red car in lane 0, blue car in lane 3", 38);
}

void BuildWorld() {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.Tag("MainCamera");
  // Half a lane right of lane 1 is x = 0, the middle of the four lanes.
  cameraObject.GetTransform().Position({LaneX(1) + kLaneWidth * 0.5f, 5.5f, -9});
  cameraObject.GetTransform().EulerAngles({14, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(60);
  camera.FarClipPlane(600);
  // Background and fog share this colour, so distant objects fade into the sky and not into a
  // visible band.
  const Color sky = art::SkyColor(art::Theme::City);
  camera.BackgroundColor(sky);
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor(sky);
  engine::RenderSettings::FogStartDistance(60);
  // Nearer than the far clip plane at 600, so objects are fully fogged before they would be cut
  // off.
  engine::RenderSettings::FogEndDistance(450);
  engine::RenderSettings::AmbientLight({0.45f, 0.47f, 0.55f, 1});

  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.GetTransform().EulerAngles({50, -35, 0});
  auto& sun = sunObject.AddComponent<engine::Light>();
  sun.Type(engine::LightType::Directional);
  sun.Color({1, 0.96f, 0.88f, 1});
  sun.Intensity(0.85f);

  GameObject& road = GameObject::Create("Road");
  const art::Theme themes[5] = {art::Theme::City, art::Theme::City, art::Theme::Autumn,
                                art::Theme::Bridge, art::Theme::Snow};
  for (int i = 0; i < 5; ++i) {
    art::RoadPatchLayout layout;
    layout.length = kPatchLength;
    layout.lanes = kLanes;
    layout.laneWidth = kLaneWidth;
    GameObject& patch = art::RoadPatch(road, layout, themes[i], static_cast<std::uint32_t>(i + 1));
    // The first patch starts behind the camera so the road runs out of the bottom of the view.
    patch.GetTransform().Position({0, 0, kPatchLength * static_cast<float>(i - 1)});
  }

  // 40 cars: the two marker cars close to the camera, the rest spread ahead.
  const Color palette[6] = {{0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.2f, 0.22f, 1},
                            {0.95f, 0.75f, 0.1f, 1},  {0.2f, 0.6f, 0.3f, 1},
                            {0.55f, 0.55f, 0.6f, 1},  {0.5f, 0.25f, 0.6f, 1}};
  for (int i = 0; i < 40; ++i) {
    int lane = i % kLanes;
    // Cars are 11 apart, and the last one stands at 14 + 11 * 39 = 443, just short of full fog.
    float z = 14 + 11.0f * static_cast<float>(i);
    Color paint = palette[(i * 7) % 6];
    // The marker cars override lane, depth and paint from above; both stand at z = 8, in the outer
    // lanes, to match the text in the interface.
    if (i == 0) paint = {0.85f, 0.08f, 0.08f, 1}, lane = 0, z = 8;
    if (i == 1) paint = {0.1f, 0.3f, 0.9f, 1}, lane = 3, z = 8;
    GameObject& car = GameObject::Create("Car");
    car.Tag("Traffic");
    car.GetTransform().Position({LaneX(lane), 0, z});
    art::CarShape shape;
    // Cars 4, 9, 14 and so on are longer with a bigger cabin, which mixes a second body shape into
    // the traffic.
    if (i % 5 == 4) shape.length = 6.5f, shape.cabinShare = 0.8f, shape.cabinHeight = 1.1f;
    art::CarParts parts = art::BuildLowPolyCar(car, paint, shape, i % 3 == 0);
    // Cars 1, 5, 9 and so on brake brightly. Apart from the blue car these are all in lane 1,
    // because the lane is also i % 4.
    for (engine::Light* brake : parts.brakeLights) brake->Intensity(i % 4 == 1 ? 1.0f : 0.25f);
  }

  // Exhaust smoke behind the red car keeps the particle path in view.
  GameObject& smoke = GameObject::Create("Smoke");
  // Half a unit right of the red car's centre line and 2.2 behind its middle.
  smoke.GetTransform().Position({LaneX(0) + 0.5f, 0.3f, 5.8f});
  smoke.GetTransform().EulerAngles({-70, 0, 0});
  auto& ps = smoke.AddComponent<engine::ParticleSystem>();
  // 40 a second, each living 1.2 seconds, keeps about 48 particles alive.
  ps.EmissionRate(40);
  ps.StartLifetime(1.2f);
  ps.StartSpeed(1.5f);
  ps.StartSize(0.35f);
  ps.EndSize(1.1f);
  ps.StartColor({0.6f, 0.6f, 0.65f, 0.6f});
  ps.SpreadAngle(15);
}
}  // namespace

void RegisterRenderTest() {
  engine::SceneManager::Register("RenderTest", [](engine::Scene&) {
    BuildWorld();
    BuildHud();
  });
}

}  // namespace scenes
