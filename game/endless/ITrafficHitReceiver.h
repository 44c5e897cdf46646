#pragma once
// What the player car tells a traffic car it ran into. The traffic car component implements
// this, so the player car finds it on the struck collider's object or its parents without
// knowing the traffic library.
#include "game/endless/Helper.h"

namespace engine {
class Collision;
}

class ITrafficHitReceiver {
 public:
  virtual ~ITrafficHitReceiver() = default;
  // colDir: the side of the traffic car that was struck. backForceDir: which way a rear hit
  // pushes it sideways (LEFT toward -x, anything else toward +x). Called from the player car's
  // contact callback, on the main thread.
  virtual void OnCollisionWithPlayer(const engine::Collision& collisionInfo, float hitForce,
                                     CollisionDirection colDir,
                                     CollisionDirection backForceDir) = 0;
};
