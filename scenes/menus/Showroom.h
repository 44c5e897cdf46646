#pragma once
// Showroom helpers: a turntable that spins its object, a paint follower that keeps the car's
// roof and pillars in the body's material, and a link that shows the showroom only while its
// panel is active.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace scenes::menu {

class Turntable : public engine::Behaviour {
 public:
  float degreesPerSecond = 25;

  void Update() override;

 private:
  float angle = 0;
};

class PaintFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshRenderer> body;
  std::vector<engine::Ref<engine::MeshRenderer>> followers;

  void LateUpdate() override;
};

class ShowWithPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace scenes::menu
