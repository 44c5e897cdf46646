#pragma once
// A box volume: size and centre in the object's local space (scaled by its world scale).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full edge lengths, local space. Default (1, 1, 1); negative values count as positive.
  const Vec3& Size() const { return size; }
  void Size(const Vec3& value);
  const Vec3& Center() const { return center; }
  void Center(const Vec3& value);

  Bounds WorldBounds() const override;

 private:
  Vec3 size{1};
  Vec3 center{0};
};

}  // namespace engine
