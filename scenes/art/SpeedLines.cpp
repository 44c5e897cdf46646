/*
 * Each frame LateUpdate reads the source, eases the shown intensity toward it and then moves,
 * stretches or parks a fixed pool of bars. BuildSpeedLines creates the bars once, already parked,
 * with every random trait drawn from the seed, so the frames only change transforms.
 */
#include "scenes/art/SpeedLines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Dice.h"

namespace scenes::art {
namespace {

bool allowed = true;

// Waiting bars sit here, behind the lens, where nothing draws them.
const engine::Vec3 kParked(0, 0, -10);

}  // namespace

bool SpeedLines::Allowed() {
  return allowed;
}

void SpeedLines::Allowed(bool value) {
  allowed = value;
}

void SpeedLines::FollowMainCamera() {
  // The flag is set only once a main camera is found, so the search repeats each frame until then
  // and stops for good afterwards.
  if (attached) return;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  attached = true;
  GetGameObject().SetParent(&camera->GetGameObject(), false);
  GetTransform().LocalPosition(engine::Vec3(0));
  GetTransform().LocalRotation(engine::Identity());
}

void SpeedLines::Hide() {
  for (Streak& s : streaks)
    if (engine::GameObject* bar = s.bar.Get()) bar->GetTransform().LocalPosition(kParked);
  showing = 0;
  hidden = true;
}

void SpeedLines::LateUpdate() {
  FollowMainCamera();
  const float dt = engine::Time::DeltaTime();
  const float wanted = allowed && source ? std::clamp(source(), 0.0f, 1.0f) : 0.0f;
  // Closes a share of the gap: at 60 frames a second 5 / 60, about 8%. The cap at 1 makes a frame
  // longer than 0.2 s land on the target instead of overshooting.
  intensity += (wanted - intensity) * std::min(1.0f, easeRate * dt);
  // Easing only nears 0, so the last 2% is cut off to let the bars park.
  if (wanted == 0 && intensity < 0.02f) intensity = 0;
  if (intensity <= 0) {
    if (!hidden) Hide();
    return;
  }
  hidden = false;
  showing = 0;
  const float span = farDepth - nearDepth;
  const float length = longest * intensity;
  for (Streak& s : streaks) {
    engine::GameObject* bar = s.bar.Get();
    if (!bar) continue;
    s.depth -= s.speed * (0.5f + intensity) * dt;
    // Adding the span, rather than setting the far depth, keeps the overshoot and so the bars'
    // spacing.
    if (s.depth < nearDepth) s.depth += span;
    engine::Transform& t = bar->GetTransform();
    if (intensity <= s.shownFrom) {
      t.LocalPosition(kParked);
      continue;
    }
    ++showing;
    // The box is centred on its origin, so half the length puts its near end at depth.
    t.LocalPosition(engine::Vec3(s.spoke.x, s.spoke.y, s.depth + length / 2));
    t.LocalScale(engine::Vec3(1, 1, length));
  }
}

SpeedLines& BuildSpeedLines(engine::GameObject& parent, std::function<float()> source,
                            std::uint32_t seed, int count) {
  engine::GameObject& root = engine::GameObject::Create("SpeedLines", &parent);
  auto& lines = root.AddComponent<SpeedLines>();
  lines.source = std::move(source);
  static const std::shared_ptr<const engine::Mesh> bar =
      engine::Mesh::Box(engine::Vec3(0.014f, 0.014f, 1));
  auto material = engine::Material::Create({0.92f, 0.96f, 1, 1});
  material->Unlit(true);
  material->Fogged(false);
  Dice dice(seed, 0x51ed270bu);
  lines.streaks.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Spokes spread evenly round the view, wider than high to fit the window, and none
    // across the lower middle where the car is.
    float angle = (static_cast<float>(i) + dice.Range(0.2f, 0.8f)) / static_cast<float>(count);
    // With 24 bars each has a 15 degree sector and lands 3 to 12 degrees into it.
    angle = angle * 2 * engine::kPi;
    const float belowClear = 0.45f;
    // Signed angle from straight down; a bar within 0.45 rad (26 degrees) moves to the nearer edge
    // of that gap.
    const float fromBelow = angle - 1.5f * engine::kPi;
    if (std::fabs(fromBelow) < belowClear)
      angle = 1.5f * engine::kPi + (fromBelow < 0 ? -belowClear : belowClear);
    const float reach = dice.Range(1.35f, 2.1f);
    SpeedLines::Streak s;
    s.spoke = engine::Vec2(std::cos(angle) * reach * 1.6f, std::sin(angle) * reach);
    s.depth = dice.Range(lines.nearDepth, lines.farDepth);
    s.speed = dice.Range(18, 30);
    s.shownFrom = dice.Range(0, 0.55f);
    engine::GameObject& o = engine::GameObject::Create("Streak" + std::to_string(i), &root);
    o.GetTransform().LocalPosition(kParked);
    o.AddComponent<engine::MeshRenderer>(bar, material);
    s.bar = &o;
    lines.streaks.push_back(s);
  }
  return lines;
}

}  // namespace scenes::art
