#pragma once
// Frame time of the running engine. DeltaTime is scaled and, inside FixedUpdate and physics
// callbacks, equals FixedDeltaTime.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void FixedDeltaTime(float value);
  static float TimeScale();
  static void TimeScale(float value);
  // Scaled time since start (fixed-step time inside fixed steps).
  static double Now();
  static double UnscaledNow();
  static std::int64_t FrameCount();
  static int TargetFrameRate();
  static void TargetFrameRate(int fps);
  static bool InFixedStep();
};

}  // namespace engine
