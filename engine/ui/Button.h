#pragma once
// A push button. A click is a pointer going down and then up over the same reachable button,
// or a click by name (UISystem::ClickNamed); listeners run in the frame's input stage, once
// per click.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UIEvent<>& OnClick() { return onClick; }

  // Runs the click listeners now if the button is reachable; returns whether it was.
  bool Click();

  void PointerUp(Vec2 referencePos, bool inside) override;

 private:
  UIEvent<> onClick;
};

}  // namespace engine
