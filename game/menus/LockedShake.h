#pragma once
// A short side-to-side shake of a UI element that says "this is locked": Play moves the
// element's rect transform left and right around where it rests, fading out over Duration
// seconds of unscaled time, and puts it back exactly at rest at the end. A Play while shaking
// starts over from the same rest position, so repeated taps never walk the element away. The
// behaviour switches itself off while the element rests, so an idle screen pays nothing for it.
// With reduced motion (engine::Accessibility) a shake runs its time but moves nothing.
// Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class LockedShake : public engine::Behaviour {
 public:
  static constexpr float Duration = 0.25f;  // seconds
  static constexpr float Amplitude = 14;    // reference units at the start
  static constexpr float Swings = 3;        // full left-right cycles over Duration

  void Play();
  bool IsShaking() const { return shaking; }
  // How far from rest the element sits after `elapsed` seconds of a shake.
  static float OffsetAt(float elapsed);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Settle();

  bool shaking = false;
  float elapsed = 0;
  engine::Vec2 rest{0, 0};
};
