#pragma once
// What tells the player's car from every other car at a glance, at speed and on a small screen:
// a glowing outline on the road round the car and two light trails streaming from its tail
// lamps, drawn unlit in one colour no paint uses. The trails stretch with the car's speed and
// vanish when it stands. Visual only: no collider, nothing the game reads.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace scenes::art {

inline constexpr engine::Color kPlayerMarkerColour{0.2f, 0.95f, 1.0f, 1};

// Adds "PlayerMarker" under root, sized to the footprint (the car's bounds in root's space);
// the trails leave from the rear at tailHeight.
engine::GameObject& AddPlayerMarker(engine::GameObject& root, const engine::MeshBounds& footprint,
                                    float tailHeight);

// Scales its object along z with the speed of the object it hangs from: `metresPerKmh` of trail
// for every km/h, at most `longest` metres; hidden below 1 km/h.
class TrailStretch : public engine::Behaviour {
 public:
  float metresPerKmh = 0.01f;
  float longest = 2.2f;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec3 last{0};
};

}  // namespace scenes::art
