#pragma once
// Base of the controls that take pointer input (Button, Slider, InputField). A control is
// reachable when its object is active, it is enabled and it is interactable; pointers reach
// it through any raycast-target graphic on its object or below it that is top-most under the
// pointer, or through its own rectangle. A control that is not interactable still catches the
// pointer (it blocks what lies beneath) but does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

// State tints, multiplied into the target graphic's colour. The disabled one is dark and
// half transparent so a control that cannot be used reads as such even on a dark panel.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.5f, 0.5f, 0.5f, 0.6f};
};

class Selectable : public Behaviour {
 public:
  bool Interactable() const { return interactable; }
  void Interactable(bool value);
  // Active, enabled and interactable.
  bool IsInteractable() const;
  // Held down by a pointer that went down on it.
  bool IsPressed() const { return pressed; }

  const ColorBlock& Colors() const { return colors; }
  void Colors(const ColorBlock& value);
  // The graphic tinted by the control's state; by default the first Graphic on its object.
  Graphic* TargetGraphic() const;
  void TargetGraphic(Graphic* graphic);
  // The tint for the current state.
  Color StateColor() const;

  // Pointer events from the UI system, in reference units. Down reports whether the control
  // took the pointer.
  virtual void PointerDown(Vec2 referencePos);
  virtual void PointerDrag(Vec2 referencePos) {}
  // inside: the pointer went up over this control.
  virtual void PointerUp(Vec2 referencePos, bool inside);
  // The pointer went down somewhere else while this control had the focus.
  virtual void FocusLost() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void SetPressed(bool value);
  void RefreshTint();

 private:
  bool interactable = true;
  bool pressed = false;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  bool targetSet = false;
};

}  // namespace engine
