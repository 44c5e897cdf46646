#include "scenes/art/CarLamps.h"

#include "engine/core/GameObject.h"
#include "scenes/art/TimeOfDay.h"

namespace scenes::art {
namespace {
// A dim lens is a fifth of its lit glow: still a lamp by day, not a light.
constexpr float kDimLens = 0.2f;

engine::Color Scaled(const engine::Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

void CarLamps::Awake() {
  Show(TimeOfDay::LampsLit());
}

void CarLamps::LateUpdate() {
  // The lamps may have been handed over after Awake (a car built outside a scene's building).
  const bool wanted = TimeOfDay::LampsLit();
  if (!shown || wanted != lit) Show(wanted);
}

void CarLamps::Show(bool on) {
  lit = on;
  shown = !head.empty() || !tail.empty();
  for (const auto& ref : head)
    if (engine::Light* l = ref.Get()) {
      l->Intensity(on ? 1.0f : 0.0f);
      l->PoolLength(kHeadLampPool);
    }
  for (const auto& ref : tail)
    if (engine::Light* l = ref.Get()) l->Intensity(on ? kTailLampRunning : 0.0f);
  if (headLens) headLens->EmissionColor(on ? headLensLit : Scaled(headLensLit, kDimLens));
  if (tailLens) tailLens->EmissionColor(on ? tailLensLit : Scaled(tailLensLit, kDimLens));
}

CarLamps& AddCarLamps(engine::GameObject& root, const CarParts& parts,
                      std::shared_ptr<engine::Material> headLens,
                      std::shared_ptr<engine::Material> tailLens) {
  auto& lamps = root.AddComponent<CarLamps>();
  for (engine::Light* l : parts.headLights) lamps.head.emplace_back(l);
  for (engine::Light* l : parts.brakeLights) lamps.tail.emplace_back(l);
  if (headLens) lamps.headLensLit = headLens->EmissionColor();
  if (tailLens) lamps.tailLensLit = tailLens->EmissionColor();
  lamps.headLens = std::move(headLens);
  lamps.tailLens = std::move(tailLens);
  return lamps;
}

}  // namespace scenes::art
