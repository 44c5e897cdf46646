#pragma once
// A low-poly car built from boxes and cylinders: painted body and roof, dark glass cabin, four
// wheels, and lamps (head, brake and signal) that show as glows. The car faces +z with its
// wheels on y = 0 and its centre at the origin of `root`.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Light;
}

namespace scenes::art {

struct CarShape {
  float length = 4.2f;
  float width = 1.8f;
  float bodyHeight = 0.65f;
  float cabinHeight = 0.55f;
  float wheelRadius = 0.34f;
  // Cabin length as a share of the car's; trucks and vans use more.
  float cabinShare = 0.5f;
  // Cabin centre as a share of the length from the middle (positive is forward).
  float cabinOffset = -0.05f;
};

struct CarParts {
  engine::GameObject* body = nullptr;
  std::vector<engine::GameObject*> wheels;  // front left, front right, rear left, rear right
  std::vector<engine::Light*> headLights;
  std::vector<engine::Light*> brakeLights;
  std::vector<engine::Light*> signalLights;  // left ones have negative local x
};

// Builds the car's parts as children of root. Lamps start off (intensity 0) except the head
// lights when headLightsOn.
CarParts BuildLowPolyCar(engine::GameObject& root, const engine::Color& paint,
                         const CarShape& shape = {}, bool headLightsOn = false);

}  // namespace scenes::art
