#pragma once
// The pickups as the driver sees them, each told apart by its outline and its symbol as well as
// its colour, so a player who cannot tell gold from green or blue from purple still knows
// which is which: a coin is a round disc with a raised ring and a bar across its face, a bolt a
// zigzag flash, a magnet a horseshoe with white poles, nitro an upright bottle with a white cap
// and band (the automatic nitro two bottles side by side). Looks only: no colliders.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes::art {

// Each look is built under parent, centred on `centre` (the parent's local space) and facing
// -z, where the cars come from; `size` is its height in metres.
void CoinLook(engine::GameObject& parent, const engine::Vec3& centre, float size,
              const engine::Color& gold);
void BoltLook(engine::GameObject& parent, const engine::Vec3& centre, float size,
              const engine::Color& blue);
void MagnetLook(engine::GameObject& parent, const engine::Vec3& centre, float size,
                const engine::Color& red);
void NitroLook(engine::GameObject& parent, const engine::Vec3& centre, float size,
               const engine::Color& body, bool automatic);

}  // namespace scenes::art
