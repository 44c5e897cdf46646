#pragma once
// A button's feel under the finger: while it is held it sinks (shrinks about its centre and
// darkens) over kPressSeconds; let go, it springs back with a small overshoot and is still
// again kReleaseSeconds later. Runs on real time, so a paused game's menus feel the same.
// It works on its object's Selectable and target graphic (the image is drawn smaller, its
// rectangle still catches the pointer), and leaves them as they were whenever it is at rest.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kPressSeconds = 0.06f;
inline constexpr float kReleaseSeconds = 0.14f;
// How much smaller and darker a fully pressed button is.
inline constexpr float kPressShrink = 0.06f;
inline constexpr float kPressDarken = 0.22f;

// How far in the press is (0 at rest, 1 fully down; below 0 in the release's overshoot),
// `seconds` after the button went down (pressed) or up, from `from`, the amount it had then.
float PressCurve(bool pressed, float seconds, float from);

class PressAnimation : public Behaviour {
 public:
  float Amount() const { return amount; }
  // The size it is drawn at, over its size at rest.
  float Scale() const { return 1 - kPressShrink * amount; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Apply();
  bool pressed = false;
  float since = 0;
  float from = 0;
  float amount = 0;
};

}  // namespace engine
