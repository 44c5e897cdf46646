#pragma once
// The listener of the running engine: a master volume over everything and a pause that halts
// every source where it is (sources stay playing and resume when the pause ends).
namespace engine {

class AudioListener {
 public:
  // Clamped to 0..1.
  static float Volume();
  static void Volume(float value);
  static bool Pause();
  static void Pause(bool paused);
};

}  // namespace engine
