#pragma once
// Cues a heads-up display gives the moment something happens, where the player is looking:
// - FloatingCues: short texts ("+1", "+10 s", "BOOST") that appear over a point of the world,
//   seen through the main camera, then rise and fade out. The labels are a fixed pool made
//   once under the element ("FloatingCue0", "FloatingCue1", …), the oldest reused when all
//   are showing, so a cue creates no object.
// - HitFlash: on a hit, a full-window image flashes and one readout shakes sideways, both
//   fading out over a fraction of a second.
// Both run on scaled time, so a paused game holds them.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace scenes {

class FloatingCues : public engine::Behaviour {
 public:
  float lifetime = 0.9f;  // seconds
  float rise = 160;       // reference units over the lifetime

  // Makes the pool; the element should cover the window (SafeArea.h).
  void Build(int labels, int fontSize);
  // Shows the text over the world point and answers the label it took, -1 when the point is
  // behind the camera.
  int Show(std::string_view text, engine::Color colour, const engine::Vec3& world);
  // Shows the text centred at a point of the reference area.
  int ShowAt(std::string_view text, engine::Color colour, engine::Vec2 reference);
  // Seconds the label's cue has shown, or -1 when that cue is gone (or the label was reused).
  float Age(int label) const;
  // Gives a showing cue another text, where it is and as old as it is.
  void Retext(int label, std::string_view text);
  int Showing() const;

  void LateUpdate() override;

 private:
  struct Cue {
    engine::Ref<engine::Text> text;
    engine::Vec2 start{0};
    engine::Color colour;
    float age = 0;
    bool showing = false;
  };
  std::vector<Cue> cues;
  std::size_t next = 0;
};

class HitFlash : public engine::Behaviour {
 public:
  // A full-window image, switched off between flashes; its colour's alpha is the peak.
  engine::Ref<engine::Image> flash;
  engine::Ref<engine::RectTransform> shaken;
  float duration = 0.4f;  // seconds
  float amplitude = 18;   // reference units
  float wobbles = 5;      // sideways swings over the duration

  // Process-wide switch for the full-window flash (off for reduced motion); the readout still
  // shakes while it is off.
  static bool ScreenFlashes() { return screenFlashes; }
  static void ScreenFlashes(bool value) { screenFlashes = value; }

  void Trigger();
  bool Flashing() const { return left > 0; }

  void LateUpdate() override;

 private:
  static inline bool screenFlashes = true;
  float left = 0;
  float peakAlpha = -1;
  engine::Vec2 home{0};
};

}  // namespace scenes
