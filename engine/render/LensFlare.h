#pragma once
// A screen-facing flare sprite at its object's position, drawn over the scene with additive
// blending; brightness 0 hides it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LensFlare : public Component {
 public:
  bool Enabled() const { return enabled; }
  void Enabled(bool value) { enabled = value; }
  const engine::Color& Color() const { return color; }
  void Color(const engine::Color& value) { color = value; }
  float Brightness() const { return brightness; }
  void Brightness(float value) { brightness = value; }
  // Radius in metres of the flare at brightness 1.
  float Size() const { return size; }
  void Size(float value) { size = value; }

  bool ActiveAndEnabled() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool enabled = true;
  engine::Color color;
  float brightness = 1;
  float size = 1.5f;
};

}  // namespace engine
