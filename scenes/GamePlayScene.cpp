// The scene "GamePlay": one numbered level race.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/SoundControllerObject.h"
#include "game/core/GameManager.h"
#include "game/core/MVL_Initializer.h"
#include "game/core/SaveData.h"
#include "game/core/TrackCatalogue.h"
#include "game/endless/Autopilot.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Counter.h"
#include "game/levels/LevelChaseCamera.h"
#include "game/levels/LevelRace.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/commonScript.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"
#include "scenes/CarSounds.h"
#include "scenes/GamePlayBuild.h"
#include "scenes/RunGhost.h"
#include "scenes/Scenes.h"
#include "scenes/art/TimeOfDay.h"

namespace scenes {
namespace gameplay {
namespace {

using engine::GameObject;
using engine::Vec3;

// The level about to be raced, for its race settings and colours; none when the saved index is
// outside the list (the controller then spawns no level).
const catalogue::LevelEntry* Chosen(const std::vector<catalogue::LevelEntry>& levels) {
  if (!SaveData::Instance()) GameManager::Instance()->InitializeGame();
  const int index = SaveData::Instance()->LastSelectedLevel;
  return index >= 0 && static_cast<std::size_t>(index) < levels.size()
             ? &levels[static_cast<std::size_t>(index)]
             : nullptr;
}

// A free ride races track N on level N's circuit, with the track's values for its race type.
packages::racing::RaceRulesConfig TrackRules(const catalogue::LevelEntry& level) {
  const std::vector<catalogue::TrackEntry> tracks = catalogue::LoadTracks();
  const int index = SaveData::Instance() ? SaveData::Instance()->LastSelectedLevel : -1;
  return index >= 0 && static_cast<std::size_t>(index) < tracks.size()
             ? tracks[static_cast<std::size_t>(index)].rules
             : level.rules;
}

// The opponents' skill for a Custom difficulty: the level's, or in a free ride its track's.
packages::vehicle::AiSkill CustomAi(const catalogue::LevelEntry& level) {
  if (GameManager::Instance()->gameMode != Mode::Free) return level.customAi;
  const std::vector<catalogue::TrackEntry> tracks = catalogue::LoadTracks();
  const int index = SaveData::Instance() ? SaveData::Instance()->LastSelectedLevel : -1;
  return index >= 0 && static_cast<std::size_t>(index) < tracks.size()
             ? tracks[static_cast<std::size_t>(index)].customAi
             : level.customAi;
}

LevelChaseCamera& BuildCamera(const catalogue::LevelEntry* level) {
  GameObject& rig = GameObject::Create("CameraRig");
  auto& chase = rig.AddComponent<LevelChaseCamera>();
  GameObject& pivot = GameObject::Create("CameraPivot", &rig);
  pivot.Tag("CameraPivot");
  GameObject& cameraObject = GameObject::Create("Main Camera", &pivot);
  cameraObject.Tag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(62);
  camera.FarClipPlane(700);
  if (level) {
    camera.BackgroundColor(level->sky);
    engine::RenderSettings::FogColor(level->sky);
  }
  GameObject& sun = GameObject::Create("Sun");
  sun.GetTransform().EulerAngles(Vec3(50, -30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.Type(engine::LightType::Directional);
  light.Intensity(1.1f);
  // A night race has a dim, cold moon for its sun, and the cars race with their lamps lit.
  const bool night = level && level->scenery == catalogue::TrackScenery::Night;
  if (night) {
    light.Color({0.55f, 0.65f, 1, 1});
    light.Intensity(0.45f);
  }
  art::BuildTimeOfDay(night ? 1.0f : 0.0f);
  return chase;
}

void BuildGamePlay() {
  const std::vector<catalogue::LevelEntry> levels = catalogue::LoadLevels();
  const catalogue::LevelEntry* chosen = Chosen(levels);
  // A race started directly has music and its end sounds too; the controller of the menus,
  // when they ran first, is kept and this copy removes itself.
  CreateSoundControllerObject();

  GameObject::Create("VehicleSceneManager").AddComponent<packages::vehicle::VehicleSceneManager>();

  // The controller first: its start spawns the level that the race then puts the cars on.
  GameObject& controllerObject = GameObject::Create("MVL_GamePlay");
  auto& level = controllerObject.AddComponent<MVL_GamePlay>();
  level.NextScene = Moravel::DevelopmentKit::Scenes::GamePlay;
  level.PrevScene = Moravel::DevelopmentKit::Scenes::MainMenu;
  for (std::size_t i = 0; i < levels.size(); ++i)
    level.Levels.push_back(LevelTemplate(levels[i], static_cast<int>(i)));
  level.Players = PlayerCarTemplates(catalogue::LoadCars());

  auto& health = GameObject::Create("CarHealth").AddComponent<CarHealth>();
  auto& hub = GameObject::Create("commonScript").AddComponent<commonScript>();

  // A career level (also a level started directly) races with its own rules; a free ride with
  // the ones the race setup screen stored for its track.
  GameObject& raceObject = GameObject::Create("RaceManager");
  auto& manager = raceObject.AddComponent<packages::racing::RaceManager>();
  manager.BeginOnStart(false);
  const catalogue::LevelEntry rules = chosen ? *chosen : catalogue::LevelEntry{};
  packages::racing::RaceSettings configured;
  configured.laps = rules.laps;
  configured.opponents = rules.opponents;
  configured.raceType = rules.raceType;
  configured.aiDifficulty = rules.aiDifficulty;
  manager.ConfiguredSettings(configured);
  manager.CustomSkill(CustomAi(rules));
  const bool freeRide = GameManager::Instance()->gameMode == Mode::Free;
  manager.StoredRaceRules(freeRide ? packages::racing::StoredRules::Read
                                   : packages::racing::StoredRules::Ignore);
  manager.RulesConfig(freeRide ? TrackRules(rules) : rules.rules);
  packages::racing::RecoveryRules recovery;
  recovery.drivableHalfWidth = TrackSide(rules).InnerOffset();
  manager.Recovery(recovery);
  manager.OpponentCars(OpponentTemplates(kGridSlots - 1));
  auto& race = raceObject.AddComponent<LevelRace>();
  race.manager = &manager;
  race.autopilotPlayer = Autopilot::Enabled();
  race.roadHalfWidth = rules.roadWidth / 2;

  LevelChaseCamera& chase = BuildCamera(chosen);
  const RaceScreen screen = BuildRaceScreen(level, health, hub, race);
  screen.counter->rccCamera = &chase;
  AddCountdownSounds(*screen.counter);
  engine::Ref<MVL_GamePlay> levelRef(&level);
  screen.counter->OnCountComplete.Subscribe([levelRef] {
    if (levelRef) {
      levelRef->OnEngine();
      levelRef->PlayGamePlayMusic();
    }
  });

  GameObject::Create("MVL_Initializer").AddComponent<MVL_Initializer>();
}

}  // namespace
}  // namespace gameplay

void RegisterGamePlay() {
  engine::SceneManager::Register("GamePlay", [](engine::Scene&) {
    gameplay::BuildGamePlay();
    ghost::StartRun("level", SaveData::Instance() ? SaveData::Instance()->LastSelectedLevel : -1,
                    "");
  });
}

}  // namespace scenes
