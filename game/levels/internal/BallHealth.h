#pragma once
// The lives variant of the level race: a lives counter whose hits are ignored while one is
// being handled (1 s until the car is put back, then 2 s more), and a ground-hugging routine
// for a rolling body.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class BallHealth : public engine::Behaviour {
 public:
  int LifeCount = 3;
  // A hit is being handled; further hits are ignored.
  bool IsDone = false;

  void GetDamage();
  // Accepts hits again 2 s (scaled) later.
  void ResetCollision();
  void ResetDone() { IsDone = false; }
};

// Each physics step, when the ground lies more than distanceToDetect below and the body moves
// away from it faster than distanceToDetect, the body's velocity loses its component along
// the ground normal and keeps its speed.
class BallGroundBalancing : public engine::Behaviour {
 public:
  int GroundMask = ~0;
  float distanceToDetect = 0.5f;

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> rigidbody;
};
