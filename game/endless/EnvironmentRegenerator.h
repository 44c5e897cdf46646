#pragma once
// The endless road: a fixed ring of equally long patches. Each Regenerate() moves the rearmost
// patch to just beyond the frontmost one, so the road never ends and no patch is ever created
// or destroyed during a run. Everything a patch holds (scenery, pickups, triggers) moves with it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Orders patch objects by the z of their position, ascending.
class SortListByTransformZ {
 public:
  // 1 when a lies further along z than b, -1 when nearer, 0 when level.
  int Compare(const engine::GameObject& a, const engine::GameObject& b) const;
  bool operator()(const engine::Ref<engine::GameObject>& a,
                  const engine::Ref<engine::GameObject>& b) const {
    return Compare(*a, *b) < 0;
  }
};

class EnvironmentRegenerator : public engine::Behaviour {
 public:
  // All patches of the ring; the order is rebuilt by every Regenerate().
  std::vector<engine::Ref<engine::GameObject>> patches;
  // Length of one patch along z, and the step of the ring.
  float patchLengthZ = 100;

  // Advances the ring by one patch. Patches that no longer exist are dropped first.
  void Regenerate();
  static SortListByTransformZ SortListByTransformZAscending() { return {}; }
};
