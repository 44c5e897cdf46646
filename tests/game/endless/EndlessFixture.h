/*
 * Gives the endless tests a fresh game state, a way to build a run and hand-made contacts to feed
 * to the car. The constructor resets the shared singletons and the checkpoint event before
 * initializing the game, and the destructor clears them again. A test then calls StartRun, which
 * builds the objects, steps a frame and picks up the spawned car, or BuildRun alone to change
 * something before the first frame. Both fill the pointers at the end of the class, through which
 * tests reach the run.
 */
#pragma once
// A small endless run in the headless engine: five lanes, the input and lane managers, a run
// controller with one box car template and a gate template, a few UI fields, and the scene's
// initializer created last. The save record starts fresh in the test's data folder.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVL_Initializer.h"
#include "game/core/SaveData.h"
#include "game/endless/CheckPoint.h"
#include "game/endless/GameplayController.h"
#include "game/endless/ITrafficHitReceiver.h"
#include "game/endless/InputManager.h"
#include "game/endless/LaneManager.h"
#include "game/endless/PlayerControl.h"
#include "tests/support/TestEngine.h"

namespace endless_testing {

// 441 samples at 44100 a second last 10 ms, so a clip ends within a frame or so.
inline std::shared_ptr<engine::AudioClip> Beep(const std::string& name) {
  return engine::AudioClip::Create(name, std::vector<float>(441, 0.5f), 44100);
}

// A traffic car stand-in that records what the player car told it.
class HitRecorder : public engine::Behaviour, public ITrafficHitReceiver {
 public:
  struct Hit {
    CollisionDirection colDir, backForceDir;
  };
  // Only the two directions are kept, in the order of the calls. The collision is not stored,
  // because its contacts are a view of memory that belongs to the caller.
  void OnCollisionWithPlayer(const engine::Collision&, float, CollisionDirection colDir,
                             CollisionDirection backForceDir) override {
    hits.push_back({colDir, backForceDir});
  }
  std::vector<Hit> hits;
};

class EndlessTest : public testing_support::EngineTest {
 protected:
  EndlessTest() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    // The event is static and outlives a test, so handlers left by an earlier one would still be
    // called.
    CheckPoint::OnCheckpointPicked().Clear();
    GameManager::Instance()->InitializeGame();
  }
  // Runs before the base class's destructor, so the singletons are reset while the engine fixture
  // still exists.
  ~EndlessTest() override {
    CheckPoint::OnCheckpointPicked().Clear();
    GameManager::ResetForTests();
    SaveData::ResetForTests();
  }

  static engine::PrefabRef CarTemplate() {
    return std::make_shared<engine::Prefab>(
        engine::Prefab{"TestCar", [](engine::GameObject& root) {
                         root.Tag("Player");
                         auto& body = root.AddComponent<engine::Rigidbody>();
                         // The fixture has no road surface to stand on, so gravity is off and the
                         // height is frozen. Turning about Y stays free.
                         body.UseGravity(false);
                         body.Constraints(engine::RigidbodyConstraints::FreezePositionY |
                                          engine::RigidbodyConstraints::FreezeRotationX |
                                          engine::RigidbodyConstraints::FreezeRotationZ);
                         auto& box = root.AddComponent<engine::BoxCollider>();
                         box.Size(engine::Vec3(1.8f, 1.2f, 4.2f));
                         // Half the height of 1.2, which puts the underside at y = 0. Along z the
                         // box reaches 2.1 ahead of the car's position and 2.1 behind it.
                         box.Center(engine::Vec3(0, 0.6f, 0));
                         auto& car = root.AddComponent<PlayerControl>();
                         // Speeds are set here so that tests do not depend on the component's
                         // defaults. The car starts at rest, and a test that needs motion sets
                         // currentSpeed itself.
                         car.topSpeed = 100;
                         car.topSpeedDuringBoost = 150;
                         car.acceleration = 10;
                         car.deceleration = 30;
                         car.currentSpeed = 0;
                         for (int i = 0; i < 4; ++i) {
                           engine::GameObject& wheel =
                               engine::GameObject::Create("Wheel" + std::to_string(i), &root);
                           car.wheels.emplace_back(&wheel);
                         }
                       }});
  }

  static engine::PrefabRef GateTemplate() {
    return std::make_shared<engine::Prefab>(
        engine::Prefab{"CheckPoint", [](engine::GameObject& root) {
                         auto& gate = root.AddComponent<engine::BoxCollider>();
                         gate.IsTrigger(true);
                         // Centred on the road, a width of 20 reaches from -10 to 10 and covers
                         // the lanes from -7 to 7. A depth of 2 reaches 1 metre before and behind
                         // the gate's position.
                         gate.Size(engine::Vec3(20, 6, 2));
                         root.AddComponent<CheckPoint>();
                       }});
  }

  // Builds the run and steps one frame, so everything has started.
  void StartRun(bool withCar = true) {
    BuildRun(withCar);
    Step();
    // Read only after the step, because the controller has its player by then. Without a car this
    // member keeps its former value, which is null in a first run.
    if (withCar) car = run->player->GetComponent<PlayerControl>();
  }

  // Creates the run's objects in the target scene.
  void BuildRun(bool withCar = true) {
    engine::GameObject& managers = engine::GameObject::Create("GameplayManagers");
    lanes = &managers.AddComponent<LaneManager>();
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& marker = engine::GameObject::Create("Lane" + std::to_string(i));
      // Gives -7, -3.5, 0, 3.5 and 7, so lane 2 is the middle of the road. Markers are added from
      // left to right, and their place in the list is the lane index.
      marker.GetTransform().Position(engine::Vec3(-7.0f + 3.5f * i, 0, 0));
      lanes->totalLanes.emplace_back(&marker);
    }
    input = &managers.AddComponent<InputManager>();
    spawn = &engine::GameObject::Create("SpawnPoint");

    engine::GameObject& controller = engine::GameObject::Create("GameplayController");
    run = &controller.AddComponent<GameplayController>();
    // The controller gets a template, not a finished car, so the player exists only once the run
    // has started.
    if (withCar) run->players = {CarTemplate()};
    run->spawnPoint = spawn;
    run->checkpointPrefab = GateTemplate();
    // Each field gets its own child object of the controller. The pointer returned does not own
    // the component, which lives as long as that object.
    auto text = [&](const char* name) {
      return &engine::GameObject::Create(name, &controller).AddComponent<engine::Text>();
    };
    run->totalCoinsText = text("totalCoinsText");
    run->TotalEarnedCoin = text("TotalEarnedCoin");
    run->gameplayTimerText = text("gameplayTimerText");
    run->allowedHitsText = text("allowedHitsText");
    run->totalDistanceCoveredText = text("totalDistanceCoveredText");
    run->playerSpeedText = text("playerSpeedText");
    run->gameplayTimerFillbar = &engine::GameObject::Create("gameplayTimerFillbar", &controller)
                                     .AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i)
      run->boltsCollectedIndicators.emplace_back(
          &engine::GameObject::Create("bolt" + std::to_string(i), &controller)
               .AddComponent<engine::Image>());
    // The fifth letter decides which field a panel goes to: P in gamePauseScreen, E in
    // gameEndScreen, anything else loadingScreen. A further screen would need its own test or it
    // would overwrite the loading screen.
    for (const char* screen : {"gamePauseScreen", "gameEndScreen", "loadingScreen"}) {
      engine::GameObject& panel = engine::GameObject::Create(screen, &controller);
      panel.SetActive(false);
      (screen[4] == 'P'   ? run->gamePauseScreen
       : screen[4] == 'E' ? run->gameEndScreen
                          : run->loadingScreen) = &panel;
    }
    engine::GameObject::Create("MVL_Initializer").AddComponent<MVL_Initializer>();
  }

  // Active bolt indicators.
  int BoltsShown() const {
    int shown = 0;
    for (const auto& bolt : run->boltsCollectedIndicators)
      shown += bolt->GetGameObject().ActiveSelf();
    return shown;
  }

  // A contact record as the physics layer would hand it to the player car.
  struct FakeContact {
    engine::ContactPoint point;
    engine::Collision collision;
  };
  // Leaves contacts unset on purpose: it is a view of the point next to it, and a view taken here
  // could refer to the local copy after the return.
  static FakeContact ContactWith(engine::GameObject& other, engine::Vec3 normal) {
    FakeContact c;
    c.point.normal = normal;
    // The contact lies at the other object's position, not on its surface, so a test chooses the
    // side of the hit through the normal.
    c.point.point = other.GetTransform().Position();
    c.collision.collider = other.GetComponent<engine::Collider>();
    c.collision.gameObject = &other;
    c.collision.root = &other.Root();
    return c;
  }
  // Links the single contact to the point at its final address and then delivers the hit. It takes
  // a reference to a named record, which must stay alive during the call.
  static void Touch(PlayerControl& car, FakeContact& c) {
    c.collision.contacts = std::span<const engine::ContactPoint>(&c.point, 1);
    car.OnCollisionEnter(c.collision);
  }

  // These point to objects owned by the scene and are null until a run is built. BuildRun sets
  // them except for car, which StartRun fills, and a second run in the same test replaces them.
  LaneManager* lanes = nullptr;
  InputManager* input = nullptr;
  engine::GameObject* spawn = nullptr;
  GameplayController* run = nullptr;
  PlayerControl* car = nullptr;
};

}  // namespace endless_testing
