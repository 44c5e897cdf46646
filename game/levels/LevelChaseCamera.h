#pragma once
// The level race's chase camera: sits behind and above the followed car along its heading,
// easing after it so bends swing the view smoothly, and looks a little ahead of the car. The
// crash shot moves the camera's pivot child, which this camera leaves alone. A car between the
// camera and the followed one would hide it: the camera then rises (and so looks down more
// steeply) until its sight of the followed car passes over every such car, and sinks back once
// the way is clear.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LevelChaseCamera : public engine::Behaviour {
 public:
  // Looked up by the tag "Player" while unset.
  engine::Ref<engine::GameObject> target;
  float distance = 9;
  float height = 4.2f;
  // Per-second easing rate of position and heading.
  float follow = 6;
  // The cars it looks over: objects with this tag, each taken as a box of occluderSize standing
  // on its origin along its own axes.
  std::string occluderTag = "Opponent";
  engine::Vec3 occluderSize{2.2f, 1.7f, 5.0f};
  // The most it rises above height, and the per-second rates it rises and sinks at.
  float maxLift = 5;
  float liftRate = 5;
  float sinkRate = 1.2f;

  // Metres it stands above height now.
  float Lift() const { return lift; }

  void LateUpdate() override;

 private:
  // Whether the sight from eye to the followed car's middle passes through a car.
  bool SightBlocked(const engine::Vec3& eye, const engine::Vec3& seen) const;
  // The least rise, in steps up to maxLift, that clears the sight of the followed car.
  float NeededLift(const engine::Vec3& eye, const engine::Vec3& seen) const;

  bool placed = false;
  float lift = 0;
  float lookupAge = 0;
  std::vector<engine::Ref<engine::GameObject>> occluders;
};
