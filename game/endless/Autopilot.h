#pragma once
// A simple driver for headless runs: it looks down every lane for traffic ahead and presses the
// same LEFT and RIGHT controls a player would, through the input layer's injection, so the
// whole run (input, lanes, car, pickups, checkpoints, traffic, end of run) is exercised.
#include <cstdint>

#include "engine/core/Behaviour.h"

class Autopilot {
 public:
  // Process-wide switch (the --autopilot flag); the endless scene adds a driver when it is on.
  static void Enabled(bool on);
  static bool Enabled();
};

class AutopilotDriver : public engine::Behaviour {
 public:
  // Layers the traffic cars' bodies are on.
  int trafficLayerMask = 1 << 8;
  // How far ahead the driver looks, in metres.
  float lookAhead = 160;
  // Seconds of travel at the car's speed it wants free in its lane.
  float reactionTime = 1.5f;
  // Seconds between two decisions, so one lane change finishes before the next.
  float decisionInterval = 0.25f;

  // Distance to the nearest traffic in lane i from just behind the car, lookAhead when clear.
  float FreeDistance(int lane) const;

  void Update() override;

 protected:
  void OnDisable() override;

 private:
  void Press(bool left);
  void ReleaseControls();

  float cooldown = 0;
  bool pressedLeft = false;
  bool pressedRight = false;
};
