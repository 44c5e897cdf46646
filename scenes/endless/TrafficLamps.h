#pragma once
// Switches a traffic car's head lamps, and with them its tail lamps' running glow, with the
// scene's time of day (scenes/art/TimeOfDay.h); the car eases them on and off itself.
#include "engine/core/Behaviour.h"
#include "game/traffic/Vorn_TrafficCar.h"

namespace scenes::endless {

class TrafficLamps : public engine::Behaviour {
 public:
  engine::Ref<Vorn_TrafficCar> car;

 protected:
  void LateUpdate() override;
};

}  // namespace scenes::endless
