#pragma once
// The endless run's tuning numbers, read from "<assets>/endless/run.json". Every value has a
// default here; a missing file, a malformed file or a value of the wrong type or out of range
// gives one log line naming what was replaced.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/traffic/TrafficRamp.h"

namespace scenes {

struct EndlessSettings {
  // Lane marker x positions from the leftmost lane.
  std::vector<float> lanes{-7.0f, -3.5f, 0.0f, 3.5f, 7.0f};
  int startLane = 2;
  // Arrow keys when true, else the on-screen LEFT and RIGHT buttons.
  bool keyboardControls = false;

  float startGameplayTime = 20;
  int allowedHits = 3;
  float nextCheckpointDistance = 800;
  float checkpointTime = 10;
  float checkpointDestroyAfter = 3;

  // Player car body.
  float startSpeed = 270;  // km/h
  float carMass = 1200;
  // 3.6 per second makes the body settle at currentSpeed km/h.
  float carDrag = 3.6f;

  // Road.
  float patchLength = 100;

  // Pickups.
  float boltValue = 5;
  float magnetValue = 6;
  float coinRespawnAfter = 8;
  float powerUpRespawnAfter = 20;
  float magnetRadius = 5;
  // Per road patch: a line of coins down one lane and an arc of coins into the next lane.
  int coinsPerLine = 6;
  int coinsPerArc = 7;
  // A bolt in every boltEvery-th patch and a magnet in every magnetEvery-th; with
  // boltAfterCoinArc the bolt lies where the patch's coin arc ends, so following the coins leads
  // to it, instead of in a lane of its own.
  int boltEvery = 2;
  int magnetEvery = 3;
  bool boltAfterCoinArc = true;

  // The traffic by distance covered (TrafficRamp): distances strictly increasing.
  std::vector<TrafficStage> trafficRamp{{0, 8, 1.0f}, {5000, 12, 1.1f}, {15000, 18, 1.2f}};

  // Camera.
  float cameraHeight = 4.5f;
  float cameraDistance = 10;
  float cameraTilt = 12;
  float minFov = 60;
  float maxFov = 75;
};

// Reads the file at path (a regular file of at most 4 MiB); defaults for whatever is missing or
// wrong.
EndlessSettings LoadEndlessSettings(const std::string& path);
// The settings a text holds; origin names it in the warnings.
EndlessSettings ParseEndlessSettings(std::string_view text, const std::string& origin);
// "<assets>/endless/run.json".
EndlessSettings LoadEndlessSettings();

}  // namespace scenes
