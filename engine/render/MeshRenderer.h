#pragma once
// Draws a mesh with a material at its object's world transform while the object is active and
// the renderer enabled. The material is shared; MaterialInstance gives this renderer a copy of
// its own the first time it is called (later calls return the same copy).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// What a renderer lays on the ground: nothing, a soft dark blob under its bounds (world y = 0),
// or its own shape, flattened along the sun onto the ground under it (PlanarShadow.h).
enum class ShadowKind { None, Blob, Shape };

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
  // Whether it casts a shadow of any kind; CastShadow(true) asks for the blob.
  bool CastShadow() const { return shadow != ShadowKind::None; }
  void CastShadow(bool value) { shadow = value ? ShadowKind::Blob : ShadowKind::None; }
  ShadowKind Shadow() const { return shadow; }
  void Shadow(ShadowKind value) { shadow = value; }
  // Whether the object is active and this renderer enabled with a mesh and a material.
  bool Visible() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const engine::Mesh> mesh;
  std::shared_ptr<Material> material;
  bool enabled = true;
  ShadowKind shadow = ShadowKind::None;
  bool ownsCopy = false;
};

}  // namespace engine
