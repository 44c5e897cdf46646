#pragma once
// Something drawn in a UI tree: a Text or an Image. A graphic marked as a raycast target
// catches pointers over its rectangle (and so blocks what lies beneath it).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

inline constexpr float kDisabledTextAlpha = 0.5f;

enum class GraphicKind : unsigned char { Image, Text };

// An enabled graphic is registered with the UI system, which keeps each canvas's draw list.
class Graphic : public Behaviour {
 public:
  ~Graphic() override;
  // What a renderer draws it as, without a type test.
  GraphicKind Kind() const { return kind; }

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool RaycastTarget() const { return raycastTarget; }
  void RaycastTarget(bool value) { raycastTarget = value; }

  // The state tint of a control that uses this graphic (white when none).
  Color Tint() const { return tint; }
  void Tint(Color value) { tint = value; }
  // Colour times tint: what the renderer draws. A text on a control that is not interactable,
  // other than the control's own tinted graphic, is also drawn at kDisabledTextAlpha, so a
  // disabled button's caption fades with it.
  Color DrawColor() const { return DrawColor(color); }
  // Another colour as this graphic would draw it (a coloured run of a rich text).
  Color DrawColor(Color base) const;

  Rect ReferenceRect() const;
  Rect ScreenRect() const;

 protected:
  Graphic(GraphicKind kind, bool raycastTarget) : kind(kind), raycastTarget(raycastTarget) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  GraphicKind kind;
  Color color{1, 1, 1, 1};
  Color tint{1, 1, 1, 1};
  bool raycastTarget;
};

}  // namespace engine
