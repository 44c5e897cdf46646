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
  // The rate a window paces its frames to; 0 or less (the default) leaves the window's own (60).
  // Back to the default whenever a scene is activated, so set it from a component's Awake,
  // OnEnable or Start rather than from a scene builder. Headless runs are never paced.
  static int TargetFrameRate();
  static void TargetFrameRate(int fps);
  static bool InFixedStep();
};

}  // namespace engine
