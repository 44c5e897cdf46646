#pragma once
// Brings a panel in each time it is shown: the rectangles in `moved` (its own when empty) slide
// from `offset` (reference units) to their places and the graphics in `faded` (a dimming
// cover, say) fade in from clear, easing out over `seconds` of real time, held to
// kMaxTransitionSeconds. It never holds input: the panel's controls work from its first frame,
// wherever they are on the way, and everything is back in place when the time is up or the
// panel goes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;
class RectTransform;

inline constexpr float kMaxTransitionSeconds = 0.25f;

// Where an ease-out transition is (0 at its start, 1 at rest) after `seconds` of `length`.
float TransitionCurve(float seconds, float length);

class PanelTransition : public Behaviour {
 public:
  Vec2 offset{0, -60};
  float seconds = 0.2f;
  std::vector<Ref<RectTransform>> moved;
  std::vector<Ref<Graphic>> faded;

  bool Running() const { return running; }
  // 0 as the panel appears, 1 at rest.
  float Progress() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(float progress);
  float Length() const;
  std::vector<Vec2> rest;
  float elapsed = 0;
  bool running = false;
};

}  // namespace engine
