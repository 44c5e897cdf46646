#pragma once
// A Behaviour is a component with an enabled flag and the per-frame callbacks the game
// overrides. Start runs once, before the first Update. FixedUpdate runs once per physics step,
// before the step; contact and trigger callbacks run after it. The base FixedUpdate, Update and
// LateUpdate do nothing and tell the engine to stop calling them for this behaviour, so an
// override must not call them. Routines and named delayed calls
// belong to the behaviour: routines stop when its object is switched off or destroyed; delayed
// calls keep running while the object is off and end when it is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collision;
class Collider;

class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled; }
  void Enabled(bool value);

  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  // Runs the routine at once up to its first wait. An inactive object cannot start routines
  // (a warning is logged and an empty handle returned).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls in scaled time, addressed by name.
  void Invoke(std::string name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, float first, float every, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  bool Started() const { return started; }

 protected:
  bool EnabledSelf() const override { return enabled; }

 private:
  friend class Lifecycle;
  bool enabled = true;
  bool started = false;
  bool queuedForStart = false;
  // Per-frame callbacks found to be the empty base ones (bits of Lifecycle::Callback).
  std::uint8_t emptyCallbacks = 0;
  std::uint64_t sequence = 0;
};

}  // namespace engine
