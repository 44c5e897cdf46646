#pragma once
// A careful driver for headless runs, the game's reference player: it looks at what is on the
// screen (the traffic and pickups within its view distance ahead, AutopilotView), keeps to a
// lane with room ahead, moves over only into a lane it has room to enter, and takes bolts,
// magnets and coins on the way when their lane is safe. It presses the same LEFT and RIGHT
// controls a player would, through the input layer's injection, so the whole run (input, lanes,
// car, pickups, checkpoints, traffic, end of run) is exercised.
#include "engine/core/Behaviour.h"
#include "game/endless/AutopilotView.h"

class Autopilot {
 public:
  // Process-wide switch (the --autopilot flag); the endless scene adds a driver when it is on.
  static void Enabled(bool on);
  static bool Enabled();
};

class AutopilotDriver : public engine::Behaviour {
 public:
  static constexpr int kMaxSteps = 128;

  // Layers the traffic cars' bodies are on.
  int trafficLayerMask = 1 << 8;
  // How far ahead the driver sees, in metres (well inside the fog).
  float viewDistance = 200;
  // Seconds the driver thinks ahead, in steps of planStep seconds, taking every car on screen to
  // keep its speed and lane.
  float horizon = 3;
  float planStep = 0.05f;
  // Seconds a lane change takes; the car needs the room of both lanes meanwhile.
  float laneChangeTime = 0.4f;
  // Half the car's length, and the metres kept free before and behind it.
  float halfLength = 2.1f;
  float safetyMargin = 1.5f;
  // Seconds between two decisions.
  float decisionInterval = 0.05f;
  // Among lanes that last as long, the worth of a lane's pickups in seconds of clear road: a
  // bolt, a magnet, one coin (the coins together at most coinsWorthAtMost); a lane change costs
  // laneCost. Only a lane with at least pickupSafety seconds of road is chosen for its pickups.
  // Another lane must be worth hysteresis more than staying.
  float boltWorth = 2.5f;
  float magnetWorth = 1;
  float coinWorth = 0.05f;
  float coinsWorthAtMost = 0.5f;
  float laneCost = 0.15f;
  float pickupSafety = 2;
  float hysteresis = 0.25f;

  // The lane the driver would head for now (the current one when it stays).
  int ChooseLane();

  void Update() override;

 protected:
  void OnDisable() override;

 private:
  // Which lanes have room for the car at each step ahead (bit i for lane i).
  void PredictRoom();
  bool Free(int lane, int step) const;
  // Steps survived from the step on when the car, in lane from, heads for lane to (or stays),
  // then drives on as well as it can.
  int SafeSteps(int from, int to, int step) const;
  // survival[k][lane]: the most steps survived after step k by a car settled in the lane.
  void PlanSurvival(int laneCount);
  float Worth(int lane, bool moving) const;
  void Press(bool left);
  void ReleaseControls();

  AutopilotView view;
  unsigned freeAt[kMaxSteps] = {};
  int survival[kMaxSteps][AutopilotView::kMaxLanes] = {};
  int steps = 1;
  int changeSteps = 1;
  float speed = 0;
  float cooldown = 0;
  bool pressedLeft = false;
  bool pressedRight = false;
};
