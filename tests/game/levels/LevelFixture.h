#pragma once
// Shared fixture of the level race tests: a fresh game manager with its progress record in the
// temporary data folder, a temporary assets folder for kit settings, and a player car whose
// controller answers the race rules from a real rigid body.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/audio/MVL_Settings.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/levels/RaceCar.h"
#include "tests/support/TestEngine.h"

namespace level_testing {

// A car controller reduced to what the race rules ask of it, over the car's real body.
class TestRaceCar : public RaceCar {
 public:
  std::optional<float> speedKmh;  // set to pin the reported speed
  float maxNitroSpeed = 40;

  engine::Rigidbody* Body() const override { return GetComponent<engine::Rigidbody>(); }
  float SpeedKmh() const override {
    if (speedKmh) return *speedKmh;
    return Body() ? glm::length(Body()->Velocity()) * 3.6f : 0.0f;
  }
  int Direction() const override { return ForwardSpeed() < -0.01f ? -1 : 1; }
  bool MovingForward() const override { return ForwardSpeed() >= 0; }
  float MaxNitroSpeed() const override { return maxNitroSpeed; }
  void ResetTo(const engine::Vec3& point, const engine::Quat& rotation) override {
    engine::Rigidbody* body = Body();
    body->Position(point + engine::Vec3(0, 3, 0));
    body->Rotation(rotation);
    body->Velocity(engine::Vec3(0));
    body->AngularVelocity(engine::Vec3(0));
  }
  void Stop(bool stopped) override { this->stopped = stopped; }
  bool Stopped() const override { return stopped; }
  void EngineRunning(bool on) override { engineOn = on; }
  bool EngineRunning() const override { return engineOn; }

 private:
  float ForwardSpeed() const {
    const engine::Rigidbody* body = Body();
    return body ? glm::dot(body->Velocity(), GetTransform().Forward()) : 0.0f;
  }
  bool stopped = false;
  bool engineOn = true;
};

class LevelTest : public testing_support::EngineTest {
 protected:
  LevelTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    MVL_Settings::ResetForTests();
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    GameManager::Instance()->InitializeGame();
  }
  ~LevelTest() override {
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    MVL_Settings::ResetForTests();
    engine::Application::AssetsPath(previousAssets);
  }

  SaveData& Save() { return *SaveData::Instance(); }
  SaveData OnDisk() {
    SaveData record;
    const std::string text = engine::ReadFile(MVDataBase::GetSavePath()).value_or("");
    EXPECT_EQ(MVDataBase::ReadSaveText(text, record), SaveTextVerdict::Sealed);
    return record;
  }
  void KitSettings(const std::string& json) {
    engine::MakeDirectories(assets.File("resources/Moravel/Cranlow"));
    engine::WriteFileAtomic(assets.File("resources/Moravel/Cranlow/MVLSettings.json"), json);
    MVL_Settings::ResetForTests();
  }

  // A car tagged "Player" at position, floating (no gravity) so only the test moves it.
  TestRaceCar& PlayerCar(const engine::Vec3& position = engine::Vec3(0, 0, 0)) {
    auto& o = engine::GameObject::Create("PlayerCar");
    o.Tag("Player");
    o.GetTransform().Position(position);
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.UseGravity(false);
    body.Mass(1200);
    o.AddComponent<engine::BoxCollider>().Size(engine::Vec3(1.8f, 1.2f, 4.2f));
    return o.AddComponent<TestRaceCar>();
  }
  // An empty object used as a position reference.
  static engine::GameObject& Marker(const std::string& name, const engine::Vec3& position,
                                    const engine::Quat& rotation = engine::Identity()) {
    auto& o = engine::GameObject::Create(name);
    o.GetTransform().SetPositionAndRotation(position, rotation);
    return o;
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
};

}  // namespace level_testing
