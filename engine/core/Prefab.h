#pragma once
// A template: a named factory that builds an object tree under a fresh root. Instantiate builds
// a new copy; its components wake together once the whole tree is built.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

using PrefabRef = std::shared_ptr<const Prefab>;

GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);
// At the template's own position and rotation.
GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace engine
