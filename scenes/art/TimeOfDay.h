#pragma once
// How dark a scene's sky is, for what lights itself up towards night: 0 broad day, 1 night.
// One per scene (the first one wins); a scene without one is in daylight. The endless sky
// moves it as the themes fade into each other; a level race sets it from its scenery.
#include "engine/core/Behaviour.h"

namespace scenes::art {

// Lamps are lit from dusk on.
inline constexpr float kLampsLitFrom = 0.5f;

class TimeOfDay : public engine::Behaviour {
 public:
  // Null in a scene without one.
  static TimeOfDay* Instance();
  // Whether the scene's lamps are lit: false in daylight or without a time of day.
  static bool LampsLit();

  float Darkness() const { return darkness; }
  void Darkness(float value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float darkness = 0;
};

// A "TimeOfDay" object in the scene being built.
TimeOfDay& BuildTimeOfDay(float darkness);

}  // namespace scenes::art
