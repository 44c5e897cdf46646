#pragma once
// Side of a car that a contact hit. The classification of a contact belongs to the player car.
#include <string_view>

enum class CollisionDirection {
  NONE = 0,
  LEFT = 1,
  RIGHT = 2,
  FRONT = 3,
  BACK = 4,
  TOP = 5,
  BOTTOM = 6
};

std::string_view ToString(CollisionDirection value);
