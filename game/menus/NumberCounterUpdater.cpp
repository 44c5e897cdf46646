/*
 * Takes the text typed into an input field as the number the next count starts from. It starts no
 * count itself.
 */
#include "game/menus/internal/NumberCounterUpdater.h"

#include <charconv>
#include <string>

#include "engine/ui/InputField.h"
#include "game/menus/NumberCounterSystem.h"

void NumberCounterUpdater::SetValue() {
  NumberCounterSystem* counter = NumberCounter.Get();
  engine::InputField* field = InputField.Get();
  if (!counter || !field) return;
  const std::string& text = field->GetText();
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;  // a leading plus is still a whole number
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be one number that fits an int; "12a", an empty field or a lone "+" leave
  // the old value.
  if (ec == std::errc{} && end == last && first != last) counter->Value(value);
}
