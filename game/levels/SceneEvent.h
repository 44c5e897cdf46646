#pragma once
// A configurable scene event: the list of operations (with their fixed arguments) that the
// scene layout binds to a relay; raising it calls them in the order they were bound.
#include "engine/core/Event.h"

namespace levels {

using SceneEvent = engine::Event<>;

}  // namespace levels
