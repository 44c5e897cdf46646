#pragma once
// Sets a counter's start value from a text field: SetValue stores the field's text as the
// counter's Value when it is a whole number, and leaves it alone otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}
class NumberCounterSystem;

class NumberCounterUpdater : public engine::Behaviour {
 public:
  engine::Ref<NumberCounterSystem> NumberCounter;
  engine::Ref<engine::InputField> InputField;

  void SetValue();
};
