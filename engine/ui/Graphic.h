#pragma once
// Something drawn in a UI tree: a Text or an Image. A graphic marked as a raycast target
// catches pointers over its rectangle (and so blocks what lies beneath it).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool RaycastTarget() const { return raycastTarget; }
  void RaycastTarget(bool value) { raycastTarget = value; }

  // The state tint of a control that uses this graphic (white when none).
  Color Tint() const { return tint; }
  void Tint(Color value) { tint = value; }
  // Colour times tint: what the renderer draws.
  Color DrawColor() const;

  Rect ReferenceRect() const;
  Rect ScreenRect() const;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}

 private:
  Color color{1, 1, 1, 1};
  Color tint{1, 1, 1, 1};
  bool raycastTarget;
};

}  // namespace engine
