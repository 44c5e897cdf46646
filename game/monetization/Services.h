#pragma once
// The services object: one scene object that carries the ad mediation, the remote ad switches
// and the analytics object and survives scene loads. The boot scene builder calls
// CreateServices; later calls answer the object made first.
#include "engine/core/GameObject.h"

namespace Moravel::Monetization {

engine::GameObject& CreateServices();

}  // namespace Moravel::Monetization
