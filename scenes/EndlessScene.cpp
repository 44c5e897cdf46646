// The scene "Endless": the endless highway run.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/RunMusic.h"
#include "game/audio/SoundControllerObject.h"
#include "game/core/MVL_Initializer.h"
#include "game/endless/Autopilot.h"
#include "game/endless/GameplayController.h"
#include "game/endless/InputManager.h"
#include "game/endless/LaneManager.h"
#include "game/endless/PlayerFollowCamera.h"
#include "game/traffic/TrafficRamp.h"
#include "game/traffic/Vorn_TrafficPooling.h"
#include "packages/shake/CameraShaker.h"
#include "scenes/DailyRoad.h"
#include "scenes/EndlessBuild.h"
#include "scenes/RunGhost.h"
#include "scenes/RunSetup.h"
#include "scenes/Scenes.h"
#include "scenes/endless/PlayerFrameCheck.h"
#include "scenes/endless/RoadBuilder.h"
#include "scenes/endless/TrafficBuilder.h"

namespace scenes {
namespace endless {

void BuildCameraAndLights(const EndlessSettings& settings) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.Tag("MainCamera");
  cameraObject.GetTransform().Position(
      engine::Vec3(0, settings.cameraHeight, -settings.cameraDistance));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(settings.minFov);
  camera.FarClipPlane(600);
  cameraObject.AddComponent<packages::shake::CameraShaker>();
  auto& follow = cameraObject.AddComponent<PlayerFollowCamera>();
  follow.height = settings.cameraHeight;
  follow.distance = settings.cameraDistance;
  follow.yawAngle = settings.cameraTilt;
  follow.minFov = follow.currentFov = settings.minFov;
  follow.maxFov = settings.maxFov;
  // After the follow and the shake: where the car shows in the picture they leave.
  if (WatchingPlayerFrame()) cameraObject.AddComponent<PlayerFrameCheck>();

  engine::GameObject& sun = engine::GameObject::Create("Sun");
  sun.GetTransform().EulerAngles(engine::Vec3(50, -30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.Type(engine::LightType::Directional);
  light.Intensity(1.1f);
}

namespace {

void BuildEndless() {
  const EndlessSettings settings = LoadEndlessSettings();
  const std::vector<catalogue::CarEntry> cars = catalogue::LoadCars();
  // The run has its music however it was reached; a controller kept from the menus stays and
  // this copy removes itself.
  CreateSoundControllerObject();

  // Lanes and the player's controls.
  engine::GameObject& lanesRoot = engine::GameObject::Create("Lanes");
  std::vector<engine::Ref<engine::GameObject>> lanes;
  std::vector<engine::GameObject*> laneMarkers;
  for (std::size_t i = 0; i < settings.lanes.size(); ++i) {
    engine::GameObject& marker = engine::GameObject::Create("Lane" + std::to_string(i), &lanesRoot);
    marker.GetTransform().Position(engine::Vec3(settings.lanes[i], 0, 0));
    lanes.emplace_back(&marker);
    laneMarkers.push_back(&marker);
  }
  engine::GameObject& managers = engine::GameObject::Create("GameplayManagers");
  auto& laneManager = managers.AddComponent<LaneManager>();
  laneManager.totalLanes = lanes;
  laneManager.currentLane = settings.startLane;
  managers.AddComponent<InputManager>().keyboardControls = settings.keyboardControls;

  // The car starts on its lane; the lane manager clamps the same index when it wakes.
  const int startLane =
      std::clamp(settings.startLane, 0, static_cast<int>(settings.lanes.size()) - 1);
  engine::GameObject& spawnPoint = engine::GameObject::Create("SpawnPoint");
  spawnPoint.GetTransform().Position(
      engine::Vec3(settings.lanes[static_cast<std::size_t>(startLane)], 0, 0));

  // Before the road: the run controller spawns the car at its start, and the coins look the car
  // up at theirs (after it, in creation order) to know whom the magnet pulls them to.
  engine::GameObject& controllerObject = engine::GameObject::Create("GameplayController");
  auto& run = controllerObject.AddComponent<GameplayController>();
  run.startGameplayTime = settings.startGameplayTime;
  run.allowedHits = settings.allowedHits;
  run.nextCheckpointDistance = settings.nextCheckpointDistance;
  run.PrevScene = Moravel::DevelopmentKit::Scenes::MainMenu;
  run.players = PlayerCarTemplates(cars, settings);
  run.spawnPoint = &spawnPoint;
  run.checkpointPrefab = CheckpointTemplate(settings);
  run.levelFailedSfx = ClipLibrary::Get("level_failed");
  controllerObject.AddComponent<RunMusic>();

  RoadLayout layout;
  layout.laneX = settings.lanes;
  layout.patchLength = settings.patchLength;
  BuildRoad(layout, [&settings](engine::GameObject& patch, int index, EnvPatchType) {
    AddPickups(patch, index, settings.patchLength, settings);
  });
  Vorn_TrafficPooling& traffic = BuildTraffic(laneMarkers);
  auto& ramp = traffic.GetGameObject().AddComponent<TrafficRamp>();
  ramp.pool = &traffic;
  ramp.stages = settings.trafficRamp;
  BuildCameraAndLights(settings);
  BuildHud(run);

  if (Autopilot::Enabled()) {
    auto& driver = engine::GameObject::Create("Autopilot").AddComponent<AutopilotDriver>();
    driver.trafficLayerMask = 1 << kTrafficLayer;
  }
  // Last: its start raises the initialized event after the run controller has subscribed, so
  // the run's coin counter starts at 0.
  engine::GameObject::Create("MVL_Initializer").AddComponent<MVL_Initializer>();
}

}  // namespace
}  // namespace endless

void RegisterEndless() {
  engine::SceneManager::Register("Endless", [](engine::Scene&) {
    // A daily run's road comes from the day alone, the same for every player.
    if (!daily::ChosenDate().empty()) engine::Random::Seed(daily::SeedFor(daily::ChosenDate()));
    endless::BuildEndless();
    const std::string& day = daily::ChosenDate();
    ghost::StartRun(day.empty() ? "endless" : "daily", -1, day);
  });
}

}  // namespace scenes
