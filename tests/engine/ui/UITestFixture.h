/*
 * A fixture that places elements in reference coordinates and converts the same coordinates to
 * window pixels for the pointer, so a test can click where it put a button. A test makes a canvas,
 * hangs elements on it and then presses and releases; each pointer change is followed by a Step.
 */
#pragma once
// Builds small UI trees and drives the pointer the way a player would.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestEngine.h"

namespace ui_testing {

class UITest : public testing_support::EngineTest {
 protected:
  engine::GameObject& MakeCanvas(const std::string& name, int order = 0) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.AddComponent<engine::Canvas>().SortingOrder(order);
    return o;
  }
  // An element of this size centred at a point of the reference area (y up).
  engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent,
                                  engine::Vec2 center, engine::Vec2 size) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.AddComponent<engine::RectTransform>().Place({0, 0}, center, size);
    return o;
  }
  engine::Button& MakeButton(const std::string& name, engine::GameObject& parent,
                             engine::Vec2 center, engine::Vec2 size = {200, 100}) {
    engine::GameObject& o = MakeElement(name, parent, center, size);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
  }
  // Window pixels of a reference point.
  engine::Vec2 Screen(engine::Vec2 reference) {
    // The conversion works on rectangles, so the point goes in as one of zero size and only its
    // corner is kept.
    const engine::Rect r =
        engine::UISystem::Get().ReferenceToScreen({reference.x, reference.y, 0, 0});
    return {r.x, r.y};
  }
  // Leaves the pointer down, so a test can step further or release somewhere else; Release needs
  // the same pointer id.
  void Press(engine::Vec2 reference, int pointer = engine::kMousePointer) {
    engine::Input::SetPointer(pointer, Screen(reference), true);
    Step();
  }
  void Release(engine::Vec2 reference, int pointer = engine::kMousePointer) {
    engine::Input::SetPointer(pointer, Screen(reference), false);
    Step();
  }
  // Press and release get a Step each, so a click takes two steps.
  void ClickAt(engine::Vec2 reference, int pointer = engine::kMousePointer) {
    Press(reference, pointer);
    Release(reference, pointer);
  }
};

}  // namespace ui_testing
