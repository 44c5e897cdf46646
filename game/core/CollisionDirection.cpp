/*
 * Turns a contact side into its name, listed in the enumerators' numeric order.
 */
#include "game/core/CollisionDirection.h"

#include "game/core/internal/EnumNames.h"

std::string_view ToString(CollisionDirection value) {
  return game_core_detail::NameOf(
      value,
      std::array<std::string_view, 7>{"NONE", "LEFT", "RIGHT", "FRONT", "BACK", "TOP", "BOTTOM"});
}
