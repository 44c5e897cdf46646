#pragma once
// Internal to engine/physics: the exact ray test against one box, which every collider is.
// Bullet's iterative casts stop short of the surface by up to a millimetre and cost far more.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::physics_detail {

struct RayBoxHit {
  btScalar fraction = 0;  // along from→to, 0..1
  btVector3 normal{0, 0, 0};
  bool startsInside = false;  // then fraction is 0 and normal is unset
};

// Whether the segment from→to meets the box (half extents around the box transform's origin).
inline bool RayBox(const btTransform& box, const btVector3& half, const btVector3& from,
                   const btVector3& to, RayBoxHit& hit) {
  const btTransform inv = box.inverse();
  const btVector3 p = inv * from;
  const btVector3 d = inv.getBasis() * (to - from);
  btScalar enter = 0, exit = 1;
  int axis = -1;
  btScalar sign = 0;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(d[i]) < btScalar(1e-9)) {
      if (p[i] < -half[i] || p[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - p[i]) / d[i], t2 = (half[i] - p[i]) / d[i];
    btScalar face = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      face = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = i;
      sign = face;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  hit.fraction = enter;
  hit.startsInside = axis < 0;
  if (!hit.startsInside) {
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    hit.normal = box.getBasis() * local;
  }
  return true;
}

}  // namespace engine::physics_detail
