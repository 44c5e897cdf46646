#pragma once
// How the player asked the game to look and move, read by whatever draws or moves the view:
// with reduced motion, camera shakes, swinging shots, screen flashes and speed lines keep
// still; with high contrast, readouts sit on solid plates in strong colours. Both are looks
// only: no rule of play reads them, so a run plays the same either way.
namespace engine {

class Accessibility {
 public:
  static bool ReducedMotion();
  static void ReducedMotion(bool value);
  static bool HighContrast();
  static void HighContrast(bool value);
  // Both off, as a fresh process starts.
  static void Reset();
};

}  // namespace engine
