#pragma once
// Draws a mesh with a material at its object's world transform while the object is active and
// the renderer enabled. The material is shared; MaterialInstance gives this renderer a copy of
// its own the first time it is called (later calls return the same copy).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  bool Enabled() const { return enabled; }
  void Enabled(bool value) { enabled = value; }
  const std::shared_ptr<const engine::Mesh>& Mesh() const { return mesh; }
  void Mesh(std::shared_ptr<const engine::Mesh> value) { mesh = std::move(value); }
  const std::shared_ptr<Material>& SharedMaterial() const { return material; }
  void SharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsCopy = false;
  }
  // This renderer's own material: a copy of the shared one made on first use.
  const std::shared_ptr<Material>& MaterialInstance();
  // Draws a soft dark blob on the ground (world y = 0) under the mesh's bounds.
  bool CastShadow() const { return castShadow; }
  void CastShadow(bool value) { castShadow = value; }
  // Whether the object is active and this renderer enabled with a mesh and a material.
  bool Visible() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const engine::Mesh> mesh;
  std::shared_ptr<Material> material;
  bool enabled = true;
  bool castShadow = false;
  bool ownsCopy = false;
};

}  // namespace engine
