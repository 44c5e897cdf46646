#pragma once
// The lanes of the endless road and the lane the player car is steering for. Lane markers are
// ordered from the leftmost (index 0) to the rightmost; only their x position matters.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

enum class LaneSwitching : int { NONE = 0, LEFT = 1, RIGHT = 2 };

class LaneManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> totalLanes;
  // Index of the target lane. A value outside the markers is clamped into range (with a
  // warning) when the object wakes and again at start, whenever there are markers.
  int currentLane = 2;

  // The lane manager of the current scene: the first one to wake while the slot was empty.
  static LaneManager* Instance();

  // Null only when there are no lane markers.
  engine::GameObject* CurrentLane() const;
  int CurrentLaneIndex() const { return currentLane; }
  int LaneCount() const { return static_cast<int>(totalLanes.size()); }

  // Moves the target one lane left (right); at the edge nothing changes. Returns the marker of
  // the target lane afterwards.
  engine::GameObject* SwitchToLeftLane();
  engine::GameObject* SwitchToRightLane();
  // Away from an edge; elsewhere left with one chance in three, else right.
  engine::GameObject* AutoSwitchLaneRandomly();

 protected:
  void Awake() override;
  void Start() override { ClampCurrentLane(); }

 private:
  void ClampCurrentLane();
};
