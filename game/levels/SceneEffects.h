#pragma once
// Three small scene effects of the race screens and tracks.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

// Scrolls the main texture of its object's own material sideways by Dir texture widths per
// second of scaled game time.
class AnimateTexture : public engine::Behaviour {
 public:
  float Dir = 0;

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<engine::Material> material;
};

// Fades an image out while its button is held and back in when released, at a rate of
// deltaTimeMultiplier per second. The colour channels are kept.
class ChangeAlpha : public engine::Behaviour {
 public:
  // Null: the image on this object, taken at start.
  engine::Ref<engine::Image> myImg;
  bool Ispressing = false;
  float deltaTimeMultiplier = 3;

  // Bound to the button's press (true) and release (false).
  void ChangeImageAplpha(bool Ispressing);

  void Start() override;
  void Update() override;
};

// Removes its object 5 s (scaled) after every time it is switched on.
class AutoDestroy : public engine::Behaviour {
 protected:
  void OnEnable() override;
};
