#pragma once
// Sparks where the car strikes something: on a contact with an object (or its root) carrying
// one of the tags, closing at `minImpactSpeed` or more, the burst moves to the contact point
// and plays again. A car already touching gives no new burst until it parts and strikes again.
// Looks only.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace scenes::art {

class ImpactSparks : public engine::Behaviour {
 public:
  // A burst (not looping), under the car or anywhere.
  engine::Ref<engine::ParticleSystem> sparks;
  std::vector<std::string> tags;
  float minImpactSpeed = 3;  // m/s

  int Bursts() const { return bursts; }

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  int bursts = 0;
};

}  // namespace scenes::art
