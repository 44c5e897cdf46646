#pragma once
// Streaks that rush past the lens while the car goes faster than it can on its own (the
// booster, nitro): a fixed set of thin unlit bars under the main camera, each on a spoke of its
// own around the line of sight, flying toward the lens and starting again far ahead, so in the
// picture they fan out from the middle to the edges. The intensity (0 to 1) comes from the
// source each frame and sets how many bars show and how long they are; at 0 every bar waits
// behind the lens and nothing more is done. Looks only: nothing the game reads.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace scenes::art {

class SpeedLines : public engine::Behaviour {
 public:
  struct Streak {
    engine::Ref<engine::GameObject> bar;  // a unit-long bar along z
    engine::Vec2 spoke{0};                // where it flies past, across the view (metres)
    float depth = 0;                      // how far ahead its tail is
    float speed = 0;                      // metres a second toward the lens
    float shownFrom = 0;                  // the intensity above which it shows
  };

  // Process-wide switch (off for reduced motion): while off, no bar shows.
  static bool Allowed();
  static void Allowed(bool value);

  // 0 to 1, asked once a frame; none shows no streaks.
  std::function<float()> source;
  std::vector<Streak> streaks;
  float nearDepth = 0.6f;  // metres ahead of the lens a bar starts again
  float farDepth = 9;
  float longest = 2.4f;  // metres, at full intensity
  float easeRate = 5;    // how fast the shown intensity follows the source, per second

  float Intensity() const { return intensity; }
  int Showing() const { return showing; }

  void LateUpdate() override;

 private:
  void FollowMainCamera();
  void Hide();

  float intensity = 0;
  int showing = 0;
  bool hidden = false;
  bool attached = false;
};

// "SpeedLines" under parent with `count` bars laid out by the seed; it moves under the main
// camera on its first frame that has one.
SpeedLines& BuildSpeedLines(engine::GameObject& parent, std::function<float()> source,
                            std::uint32_t seed, int count = 24);

}  // namespace scenes::art
