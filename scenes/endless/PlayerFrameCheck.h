#pragma once
// Watches, every frame of a run, where the player's car shows in the chase camera's picture:
// the box round the corners of its meshes, in fractions of the view (0 to 1 from the left and
// from the bottom), for a desktop window's shape and a phone's held sideways, and how many
// frames any of it fell outside. The run report's "playerFrame" section carries it, so a
// seeded run can show that the car never leaves the picture, hits and all.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::endless {

class PlayerFrameCheck : public engine::Behaviour {
 public:
  struct Shape {
    const char* name;
    float aspect;
    float left = 1, right = 0, bottom = 1, top = 0;
    long framesOutside = 0;
  };
  const std::vector<Shape>& Shapes() const { return shapes; }
  long Frames() const { return frames; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  std::vector<Shape> shapes{{"1280x720", 1280.0f / 720}, {"844x390", 844.0f / 390}};
  std::vector<engine::Ref<engine::MeshRenderer>> parts;
  long frames = 0;
  bool reportRegistered = false;
};

}  // namespace scenes::endless
