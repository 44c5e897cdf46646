/*
 * Names a Mode from an array kept in the enumerators' order.
 */
#include "game/core/Mode.h"

#include "game/core/internal/EnumNames.h"

std::string_view ToString(Mode value) {
  return game_core_detail::NameOf(value,
                                  std::array<std::string_view, 3>{"Career", "Free", "Endless"});
}
