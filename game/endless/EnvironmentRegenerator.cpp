/*
 * Keeps the road going by sorting its patches along z and moving the rearmost past the frontmost.
 */
#include "game/endless/EnvironmentRegenerator.h"

#include <algorithm>

int SortListByTransformZ::Compare(const engine::GameObject& a, const engine::GameObject& b) const {
  const float za = a.GetTransform().Position().z;
  const float zb = b.GetTransform().Position().z;
  if (za > zb) return 1;
  if (za < zb) return -1;
  return 0;
}

void EnvironmentRegenerator::Regenerate() {
  // Must precede the sort, which dereferences each entry.
  std::erase_if(patches, [](const engine::Ref<engine::GameObject>& p) { return !p.Alive(); });
  if (patches.empty()) return;
  std::sort(patches.begin(), patches.end(), SortListByTransformZAscending());
  engine::Transform& rear = patches.front()->GetTransform();
  const engine::Vec3 front = patches.back()->GetTransform().Position();
  // Patches at 0, 100 and 200 become 100, 200 and 300.
  rear.Position(front + engine::Vec3(0, 0, patchLengthZ));
}
