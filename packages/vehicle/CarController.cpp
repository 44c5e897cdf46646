/*
 * Turns driver input into wheel forces once per physics step. FixedUpdate reads the chosen source,
 * shapes key steering, applies the engine and stop states, stores the result as the applied input
 * and hands it to Drive, which picks drive or brake and writes to each wheel. Steering angle, key
 * steering and gear direction carry over from step to step, and ResetTo clears them together.
 * LateUpdate then copies the wheel poses to the visible models.
 */
#include "packages/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "packages/vehicle/KeySteering.h"
#include "packages/vehicle/SteeringAssist.h"
#include "packages/vehicle/WaypointContainer.h"
#include "packages/vehicle/internal/SpeedUnits.h"

namespace packages::vehicle {

using engine::Input;
using engine::Vec3;

namespace {
// Below this forward speed (m/s) the car counts as stopped for the automatic gear.
constexpr float kStopped = 0.5f;
constexpr float kResetHeight = 3;

// std::clamp would let a NaN through, so anything not finite becomes 0 first. An infinite pedal
// therefore counts as released, not as fully pressed.
float Pedal(float v) {
  return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}

float Keys(bool left, bool right) {
  return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}
}  // namespace

void CarController::SetInput(const CarInput& input) {
  external.throttle = Pedal(input.throttle);
  external.brake = Pedal(input.brake);
  external.steer = std::clamp(std::isfinite(input.steer) ? input.steer : 0.0f, -1.0f, 1.0f);
}

engine::WheelVehicle* CarController::Vehicle() const {
  return GetComponent<engine::WheelVehicle>();
}

engine::Rigidbody* CarController::Body() const {
  return GetComponent<engine::Rigidbody>();
}

float CarController::Speed() const {
  const engine::Rigidbody* rb = Body();
  return rb ? glm::length(rb->Velocity()) : 0;
}

float CarController::SpeedKmh() const {
  return ToKmh(Speed());
}

float CarController::ForwardSpeed() const {
  const engine::Rigidbody* rb = Body();
  return rb ? glm::dot(rb->Velocity(), GetTransform().Forward()) : 0;
}

// A car without a body counts as moving forward, and so does one standing still, because zero
// passes the test.
bool CarController::MovesForward() const {
  const engine::Rigidbody* rb = Body();
  return !rb || GetTransform().InverseTransformDirection(rb->Velocity()).z >= 0;
}

float CarController::TopSpeed() const {
  return ToMetresPerSecond(settings.topSpeedKmh);
}

float CarController::MaxNitroSpeed() const {
  return ToMetresPerSecond(settings.maxNitroSpeedKmh);
}

// With the defaults, 80 km/h is half of the 160 km/h top speed, so the lock is halfway between 32
// and 8 degrees: 20. Reverse speed narrows it the same way, and a top speed of 0 keeps the lock
// for standstill.
float CarController::CurrentMaxSteerAngle() const {
  const float t = TopSpeed() > 0 ? std::abs(ForwardSpeed()) / TopSpeed() : 0;
  return glm::radians(engine::Lerp(settings.maxSteerAngle, settings.steerAngleAtTopSpeed, t));
}

void CarController::SteeringAssist(WaypointContainer* line, float roadHalfWidth) {
  assistLine = line;
  assistHalfWidth = std::isfinite(roadHalfWidth) ? std::max(0.0f, roadHalfWidth) : 0.0f;
}

// Engine state and stop flag are left as they are, so a car held by either is still held after the
// reset. The stored external input is cleared too; otherwise the next step would drive on with the
// old pedals.
void CarController::ResetTo(const Vec3& point, const engine::Quat& rotation) {
  external = {};
  applied = {};
  steerAngle = 0;
  keySteer = 0;
  direction = 1;
  engine::WheelVehicle* v = Vehicle();
  if (!v) {
    GetTransform().SetPositionAndRotation(point + Vec3(0, kResetHeight, 0), rotation);
    return;
  }
  for (int i = 0; i < v->WheelCount(); ++i) {
    v->Steering(i, 0);
    v->EngineForce(i, 0);
  }
  v->Place(point + Vec3(0, kResetHeight, 0), rotation);
}

void CarController::WheelModels(std::vector<engine::GameObject*> models) {
  wheelModels.assign(models.begin(), models.end());
}

CarInput CarController::ReadInput() {
  CarInput in;
  keySteered = false;
  switch (source) {
    case CarInputSource::Keyboard: {
      const float pedal = Input::GetAxis("Vertical");
      in.throttle = std::max(0.0f, pedal);
      in.brake = std::max(0.0f, -pedal);
      in.steer = Keys(Input::GetKey(engine::Key::LeftArrow) || Input::GetKey(engine::Key::A),
                      Input::GetKey(engine::Key::RightArrow) || Input::GetKey(engine::Key::D));
      keySteered = true;
      break;
    }
    // Opposite buttons held together cancel out to straight steering, as the arrow keys do.
    case CarInputSource::TouchButtons:
      in.throttle = Input::GetButton(buttons.throttle) ? 1.0f : 0.0f;
      in.brake = Input::GetButton(buttons.brake) ? 1.0f : 0.0f;
      in.steer = Keys(Input::GetButton(buttons.left), Input::GetButton(buttons.right));
      keySteered = true;
      break;
    case CarInputSource::External:
      in = external;
      break;
  }
  // A stick off centre also presses the arrow keys; its own value is the steering then.
  if (source != CarInputSource::External)
    if (const float stick = Input::GetInjectedAxis("Horizontal"); stick != 0) {
      in.steer = stick;
      keySteered = false;
    }
  return in;
}

// KeySteerLock gives an angle, and dividing by the car's lock turns it into the share that Drive
// expects. With the defaults at 20 m/s, a fully built-up key asks for about 4.2 of the available
// 21.2 degrees, a steer of about 0.2. The early return for a lock of zero or less also protects
// that division.
float CarController::KeySteer(float held, float dt) {
  keySteer = SmoothKeySteer(keySteer, held, settings, dt);
  const float lock = CurrentMaxSteerAngle();
  if (lock <= 0) return 0;
  float steer = keySteer * KeySteerLock(settings, ForwardSpeed(), lock) / lock;
  if (const WaypointContainer* line = assistLine.Get(); line && !stopFlag)
    if (const engine::Rigidbody* rb = Body())
      steer = AssistedSteer(settings, *line, assistHalfWidth, GetTransform(), rb->Velocity(), lock,
                            steer);
  return std::clamp(steer, -1.0f, 1.0f);
}

void CarController::FixedUpdate() {
  CarInput in = ReadInput();
  const float dt = engine::Time::FixedDeltaTime();
  // While a stick or external input steers, keySteer follows its value, so a change back to keys
  // carries on from the current steering instead of an old one.
  if (keySteered)
    in.steer = KeySteer(in.steer, dt);
  else
    keySteer = in.steer;
  // Runs after the steering is worked out, so a car with its engine off can still be steered while
  // it rolls.
  if (!engineRunning || stopFlag) in.throttle = 0;
  if (stopFlag) in.brake = 1;
  applied = in;
  Drive(in, dt);
}

void CarController::Drive(const CarInput& in, float dt) {
  engine::WheelVehicle* v = Vehicle();
  if (!v) return;
  const float forward = ForwardSpeed();
  float drive = 0;  // -1..1 of the engine force
  float brake = 0;  // 0..1 of the brake force
  if (stopFlag) {
    brake = 1;
  } else if (in.throttle > 0) {
    direction = 1;
    if (forward < -kStopped)
      brake = in.throttle;
    else
      drive = in.throttle;
  } else if (in.brake > 0) {
    // Once the brake pedal has selected reverse, direction stays -1 until the throttle is pressed
    // or the car is reset. Without that check, a held pedal would switch back to braking whenever
    // the car was nudged forward faster than kStopped.
    if (forward > kStopped && direction == 1) {
      brake = in.brake;
    } else if (engineRunning) {
      direction = -1;
      drive = -in.brake;
    } else {
      brake = in.brake;
    }
  }
  if (drive != 0) {
    // The drive fades out just below the top speed, so the car settles there.
    const float top = drive > 0 ? TopSpeed() : ToMetresPerSecond(settings.reverseTopSpeedKmh);
    const float along = drive > 0 ? forward : -forward;
    const float fade = std::max(1e-3f, settings.topSpeedFade);
    // With the default fade of 1 m/s, a car 0.5 m/s below its top speed gets half the drive. At or
    // above the top speed the drive is exactly 0, so the coasting brake below sets in.
    drive *= std::clamp((top - along) / fade, 0.0f, 1.0f);
  }

  int driven = 0, braked = v->WheelCount();
  for (int i = 0; i < v->WheelCount(); ++i) {
    const bool front = v->Wheel(i).front;
    if ((front && settings.frontDrive) || (!front && settings.rearDrive)) ++driven;
  }
  // The total is shared among the driven wheels, so two-wheel and four-wheel drive push equally
  // hard: 7000 N over two rear wheels is 3500 N each. Braking is shared among all wheels instead.
  const float wheelForce = driven > 0 ? settings.engineForce * drive / driven : 0;
  const float wheelBrake = braked > 0 ? (brake > 0 ? settings.brakeForce * brake
                                                   : (drive == 0 ? settings.coastBrakeForce : 0)) /
                                            braked
                                      : 0;

  const float wanted = in.steer * CurrentMaxSteerAngle();
  const float step = glm::radians(settings.steerRate) * dt;
  // The wheels turn by a limited amount per step: at 180 degrees per second and a step of 0.02 s,
  // at most 3.6 degrees. This applies to every input source, on top of the smoothing for keys.
  steerAngle += std::clamp(wanted - steerAngle, -step, step);

  for (int i = 0; i < v->WheelCount(); ++i) {
    const bool front = v->Wheel(i).front;
    const bool isDriven = (front && settings.frontDrive) || (!front && settings.rearDrive);
    v->EngineForce(i, isDriven ? wheelForce : 0);
    v->Brake(i, wheelBrake);
    v->Steering(i, front ? steerAngle : 0);
  }
}

void CarController::LateUpdate() {
  engine::WheelVehicle* v = Vehicle();
  if (!v) return;
  // The two lists may differ in length; surplus wheels or models are skipped, and so are models
  // that no longer exist.
  const int count = std::min(v->WheelCount(), static_cast<int>(wheelModels.size()));
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* model = wheelModels[static_cast<std::size_t>(i)].Get())
      model->GetTransform().SetPositionAndRotation(v->WheelPosition(i), v->WheelRotation(i));
}

void CarController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& coin = other.GetGameObject();
  // The active check keeps a coin that is already hidden from being counted again. Hiding comes
  // before the hook, so the hook receives an inactive coin.
  if (!coinHook || !coin.CompareTag("Coin") || !coin.ActiveInHierarchy()) return;
  coin.SetActive(false);
  coinHook(coin);
}

}  // namespace packages::vehicle
