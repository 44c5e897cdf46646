#pragma once
// The driving dashboard: shows the active player vehicle's speed in whole km/h on its speed
// label every frame. The level race may hand it its own label (SpeedText), which then replaces
// the dashboard's. Nothing shows while there is no player vehicle.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace packages::vehicle {

class VehicleDashboard : public engine::Behaviour {
 public:
  engine::Text* SpeedText() const { return speedText.Get(); }
  void SpeedText(engine::Text* label);

  void Update() override;

 private:
  engine::Ref<engine::Text> speedText;
  int shown = -1;
};

}  // namespace packages::vehicle
