#pragma once
// Surface look shared by every renderer that holds the same std::shared_ptr<Material>: changing
// a material (say, its texture offset) changes every user at once. Textures are referred to by
// name (see Texture.h); an empty or unknown name draws untextured.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(const engine::Color& color, std::string texture = {})
      : color(color), texture(std::move(texture)) {}
  static std::shared_ptr<Material> Create(const engine::Color& color, std::string texture = {}) {
    return std::make_shared<Material>(color, std::move(texture));
  }

  const std::string& Name() const { return name; }
  void Name(std::string value) { name = std::move(value); }
  const engine::Color& Color() const { return color; }
  void Color(const engine::Color& value) { color = value; }
  const std::string& MainTexture() const { return texture; }
  void MainTexture(std::string name) { texture = std::move(name); }
  // Texture coordinates are uv × scale + offset; whole-number offsets leave a tiling texture as
  // is, so scrolling by a steadily growing offset never jumps.
  const Vec2& MainTextureOffset() const { return offset; }
  void MainTextureOffset(const Vec2& value) { offset = value; }
  const Vec2& MainTextureScale() const { return scale; }
  void MainTextureScale(const Vec2& value) { scale = value; }
  // Light the surface gives off itself, added after lighting and not dimmed by shade.
  const engine::Color& EmissionColor() const { return emission; }
  void EmissionColor(const engine::Color& value) { emission = value; }
  // Unlit surfaces show their colour as is (sky domes, painted signs); fog still applies.
  bool Unlit() const { return unlit; }
  void Unlit(bool value) { unlit = value; }
  // Fogged surfaces fade into the scene's fog with distance (the default). A sky or a far
  // horizon drawn beyond the fog's end keeps its own colour: it paints the haze itself.
  bool Fogged() const { return fogged; }
  void Fogged(bool value) { fogged = value; }
  // A clear coat, 0 (matte) to 1: the surface shows a made-up sky and ground mirrored at the
  // viewer's angle, stronger at grazing angles, and the sun's highlight, added over its lit
  // colour. Cheap enough for car paint and glass; unlit surfaces ignore it.
  float Gloss() const { return gloss; }
  void Gloss(float value) { gloss = Clamp01(value); }
  // Transparent surfaces are blended over the opaque scene by their colour's alpha, after it and
  // far to near, and write no depth (a ghost car); opaque ones ignore the alpha.
  bool Transparent() const { return transparent; }
  void Transparent(bool value) { transparent = value; }

 private:
  std::string name;
  engine::Color color;
  std::string texture;
  Vec2 offset{0};
  Vec2 scale{1};
  engine::Color emission{0, 0, 0, 1};
  bool unlit = false;
  bool fogged = true;
  float gloss = 0;
  bool transparent = false;
};

}  // namespace engine
