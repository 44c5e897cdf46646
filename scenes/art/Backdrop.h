#pragma once
// The far scenery of a race track: a ring of hills, mesas, snow-capped peaks or a city skyline
// on the horizon, one unlit mesh in vertex colours (the scene's fog hazes it toward the sky).
// BackdropFollow keeps the ring centred on the main camera across the ground, so it stays on
// the horizon wherever the camera goes, as a sky would.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes::art {

enum class BackdropKind { Hills, Mesas, Peaks, Skyline };

// Built under parent, with its follower. `tint` is the near colour of the land (or the
// buildings), lightened toward `sky` on the farther ridges.
engine::GameObject& Backdrop(engine::GameObject& parent, BackdropKind kind,
                             const engine::Color& tint, const engine::Color& sky,
                             std::uint32_t seed);

class BackdropFollow : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace scenes::art
