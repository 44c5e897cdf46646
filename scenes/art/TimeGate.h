#pragma once
// The endless run's time gate as the driver sees it: two pillars beside the road, an arch over
// it and, hanging from the arch's crown, a board that tells the time the gate gives ("+10 s"),
// with a glowing line across the road where it counts. Visual only: no collider, nothing the
// game reads; the gate's trigger belongs to whoever places it.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace scenes::art {

struct TimeGateLayout {
  // Across the road: the pillars stand at centreX ± span / 2, on the ground at y = 0.
  float centreX = 0;
  float span = 21;
  float pillarHeight = 7.5f;
  // The arch's crown above the pillars' tops.
  float rise = 3;
  float seconds = 10;
  engine::Color accent{0.2f, 0.95f, 0.45f, 1};
};

// What every gate of one layout shares: meshes, materials and the board's painted label,
// made once (the label's texture is added to the registry under a name of its own).
struct TimeGateLook {
  TimeGateLayout layout;
  std::shared_ptr<const engine::Mesh> arch;
  std::shared_ptr<engine::Material> steel, glow, frame, label;
  std::string labelTexture;
  float boardWidth = 0, boardHeight = 0;
};

// "+10 s", "+7.5 s": the time a gate gives, as its board shows it.
std::string TimeGateLabel(float seconds);

std::shared_ptr<const TimeGateLook> MakeTimeGateLook(const TimeGateLayout& layout = {});

// Builds the gate as "TimeGate" under parent, at the parent's origin, facing -z (the cars come
// from there).
engine::GameObject& TimeGate(engine::GameObject& parent, const TimeGateLook& look);

}  // namespace scenes::art
