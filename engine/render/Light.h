#pragma once
// A light source. Directional lights shine along their object's forward (+z) axis; point lights
// from their position up to their range. A light whose culling mask is empty lights no surface
// and shows only as a glow (brightness following its intensity): car lamps work this way.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

class Light : public Component {
 public:
  bool Enabled() const { return enabled; }
  void Enabled(bool value) { enabled = value; }
  LightType Type() const { return type; }
  void Type(LightType value) { type = value; }
  const engine::Color& Color() const { return color; }
  void Color(const engine::Color& value) { color = value; }
  float Intensity() const { return intensity; }
  void Intensity(float value) { intensity = value; }
  float Range() const { return range; }
  void Range(float value) { range = value; }
  // Bit i set: surfaces on layer i are lit.
  std::uint32_t CullingMask() const { return cullingMask; }
  void CullingMask(std::uint32_t mask) { cullingMask = mask; }
  LightRenderMode RenderMode() const { return renderMode; }
  void RenderMode(LightRenderMode value) { renderMode = value; }
  // Radius in metres of the glow drawn for a point light at intensity 1.
  float GlowSize() const { return glowSize; }
  void GlowSize(float value) { glowSize = value; }
  // A lamp that lights nothing may still throw a pool of its light on the ground ahead of it:
  // along its forward axis on the ground under it (PlanarShadow.h), this many metres long,
  // brightest near the lamp. 0 throws none.
  float PoolLength() const { return poolLength; }
  void PoolLength(float value) { poolLength = value; }

  bool ActiveAndEnabled() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool enabled = true;
  LightType type = LightType::Point;
  engine::Color color;
  float intensity = 1;
  float range = 10;
  std::uint32_t cullingMask = 0xffffffffu;
  LightRenderMode renderMode = LightRenderMode::Auto;
  float glowSize = 0.35f;
  float poolLength = 0;
};

}  // namespace engine
