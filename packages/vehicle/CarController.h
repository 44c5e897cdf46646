#pragma once
// The controller of one race car, on the root of the car next to its Rigidbody and WheelVehicle
// (BuildCarPhysics in CarBuilder.h puts the three together). Each physics step it turns the
// pedals and steering of its input source into drive, brake and steering at the wheels; a single
// automatic gear: the brake pedal brakes while the car rolls forward and reverses once it has
// stopped, the throttle brakes a car rolling backwards.
//
// What the level races ask of it:
//   - engine on and off: EngineRunning(bool) (the level controller's engine switch, the race
//     countdown holding cars still); KillEngine() (the finish line);
//   - the stop flag: StopFlag(true) holds every wheel braked and ignores the pedals (finish);
//   - immediate reset to a placement: ResetTo(point, rotation) puts the car 3 units above the
//     point with that rotation, no speed and no steering input (respawn after damage);
//   - speed in km/h: SpeedKmh(); driving direction: Direction() (-1 in reverse, else 1);
//     whether it moves forward: MovesForward(); the configured maximum nitro speed:
//     MaxNitroSpeed() in metres per second (nitro);
//   - coin pickup: entering a trigger tagged "Coin" hides the coin and calls the hook set with
//     OnCoinPicked (the game counts it and plays its sound); with no hook, coins are left alone.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/vehicle/CarSettings.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class WheelVehicle;
}  // namespace engine

namespace packages::vehicle {

class WaypointContainer;

// Keys and buttons steer through KeySteering.h and the steering assist; a stick's injected
// "Horizontal" axis, when off centre, steers directly in both sources.
enum class CarInputSource {
  // Arrow keys: the "Vertical" axis for the pedals, "Horizontal" for steering.
  Keyboard,
  // On-screen virtual buttons by name (TouchButtonNames).
  TouchButtons,
  // Set each step with SetInput, by an AiDriver or a script.
  External,
};

// Pedals 0..1, steering -1 (full left) .. 1 (full right).
struct CarInput {
  float throttle = 0;
  float brake = 0;
  float steer = 0;
};

struct TouchButtonNames {
  std::string left = "LEFT";
  std::string right = "RIGHT";
  std::string throttle = "ACCELERATE";
  std::string brake = "BRAKE";
};

class CarController : public engine::Behaviour {
 public:
  const CarSettings& Settings() const { return settings; }
  // Changing the wheel layout after BuildCarPhysics has no effect on the built wheels.
  void Settings(const CarSettings& value) { settings = value; }

  CarInputSource InputSource() const { return source; }
  void InputSource(CarInputSource value) { source = value; }
  const TouchButtonNames& Buttons() const { return buttons; }
  void Buttons(TouchButtonNames value) { buttons = std::move(value); }
  // The input used while the source is External; values are clamped to their ranges.
  void SetInput(const CarInput& input);
  // What the car drove with in the latest step, after engine and stop states, key smoothing
  // and the steering assist (steer as a share of CurrentMaxSteerAngle).
  const CarInput& AppliedInput() const { return applied; }

  // Key-steered driving is kept on a road of this half width around the line (SteeringAssist.h);
  // without a line there is no assist.
  void SteeringAssist(WaypointContainer* line, float roadHalfWidth);
  WaypointContainer* AssistLine() const { return assistLine.Get(); }

  bool EngineRunning() const { return engineRunning; }
  void EngineRunning(bool value) { engineRunning = value; }
  // Engine off; the car rolls out on its coasting brake.
  void KillEngine() { engineRunning = false; }
  bool StopFlag() const { return stopFlag; }
  void StopFlag(bool value) { stopFlag = value; }

  void ResetTo(const engine::Vec3& point, const engine::Quat& rotation);

  // Length of the body's velocity.
  float Speed() const;
  float SpeedKmh() const;
  // Velocity along the car's forward axis, metres per second.
  float ForwardSpeed() const;
  int Direction() const { return direction; }
  bool MovesForward() const;
  float TopSpeed() const;
  float MaxNitroSpeed() const;
  float MaxNitroSpeedKmh() const { return settings.maxNitroSpeedKmh; }
  // Steering lock at the current speed, radians.
  float CurrentMaxSteerAngle() const;

  using CoinHook = std::function<void(engine::GameObject& coin)>;
  void OnCoinPicked(CoinHook hook) { coinHook = std::move(hook); }

  // Wheel models follow the wheels every frame, in the vehicle's wheel order.
  void WheelModels(std::vector<engine::GameObject*> models);

  engine::WheelVehicle* Vehicle() const;
  engine::Rigidbody* Body() const;

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // Sets keySteered: whether the steering came from keys or buttons.
  CarInput ReadInput();
  float KeySteer(float held, float dt);
  void Drive(const CarInput& input, float dt);

  CarSettings settings;
  CarInputSource source = CarInputSource::Keyboard;
  TouchButtonNames buttons;
  CarInput external;
  CarInput applied;
  bool engineRunning = true;
  bool stopFlag = false;
  int direction = 1;
  float steerAngle = 0;
  bool keySteered = false;
  float keySteer = 0;
  engine::Ref<WaypointContainer> assistLine;
  float assistHalfWidth = 0;
  CoinHook coinHook;
  std::vector<engine::Ref<engine::GameObject>> wheelModels;
};

}  // namespace packages::vehicle
