#pragma once
// One coloured mesh piece of a low-poly model, placed and scaled within its parent.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::art {

inline engine::GameObject& Part(engine::GameObject& parent, const char* name,
                                const std::shared_ptr<const engine::Mesh>& mesh,
                                const std::shared_ptr<engine::Material>& material,
                                const engine::Vec3& position, const engine::Vec3& scale) {
  engine::GameObject& obj = engine::GameObject::Create(name, &parent);
  obj.GetTransform().LocalPosition(position);
  obj.GetTransform().LocalScale(scale);
  obj.AddComponent<engine::MeshRenderer>(mesh, material);
  return obj;
}

}  // namespace scenes::art
