#pragma once
// Shakes the object it sits on (normally the camera). The shake is an offset on top of whatever
// pose the game gives the object: after every LateUpdate of the frame the shaker takes the
// object's local pose as the base and adds its offset; at the start of the next frame it puts
// the base back (unless the game has set a new pose meanwhile). So the game's follow camera
// sets its pose each frame as if there were no shake, code during the frame sees the unshaken
// pose, and a camera nobody moves returns exactly to where it was once the shakes are silent.
// Shakes advance in scaled time, so a paused game freezes them. With reduced motion
// (engine::Accessibility) they advance as ever but offset nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "packages/shake/CameraShakeInstance.h"

namespace packages::shake {

class CameraShaker : public engine::Behaviour {
 public:
  // Starts a shake fading in over parameters.fadeIn and returns it (owned by the shaker).
  CameraShakeInstance* StartShake(const ShakeParameters& parameters);
  // Shorthands for the two types.
  CameraShakeInstance* ShakeOnce(float strength, float roughness, float fadeIn, float fadeOut,
                                 const engine::Vec3& positionInfluence = engine::Vec3(1),
                                 const engine::Vec3& rotationInfluence = engine::Vec3(1));
  CameraShakeInstance* StartSustained(float strength, float roughness, float fadeIn,
                                      const engine::Vec3& positionInfluence = engine::Vec3(1),
                                      const engine::Vec3& rotationInfluence = engine::Vec3(1));
  // Fades every shake out; removes them once silent when asked.
  void StopAll(float fadeOut, bool removeWhenStopped = true);

  const std::vector<std::unique_ptr<CameraShakeInstance>>& Shakes() const { return shakes; }
  // The offsets applied this frame (camera-local position, degrees of rotation).
  const engine::Vec3& PositionOffset() const { return positionOffset; }
  const engine::Vec3& RotationOffset() const { return rotationOffset; }

  // Frame hooks, driven by the shake system.
  void RestoreBase();
  void ApplyShake(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::unique_ptr<CameraShakeInstance>> shakes;
  // Removed instances, reused by the next shakes so a hit asks nothing of the heap.
  std::vector<std::unique_ptr<CameraShakeInstance>> spares;
  std::uint32_t nextSeed = 1;
  engine::Vec3 positionOffset{0};
  engine::Vec3 rotationOffset{0};
  bool applied = false;
  engine::Vec3 basePosition{0};
  engine::Quat baseRotation{1, 0, 0, 0};
  engine::Vec3 writtenPosition{0};
  engine::Quat writtenRotation{1, 0, 0, 0};
};

}  // namespace packages::shake
