#include "packages/shake/CameraShaker.h"

#include <algorithm>

#include "engine/core/Accessibility.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace packages::shake {
namespace {

constexpr std::size_t kShakesRoom = 8;
constexpr int kSpareShakesAtStart = 4;

// Runs the shakers after every LateUpdate (and before the renderer looks at the frame), and
// takes their offsets off again when the next frame begins.
class ShakeSystem final : public engine::System {
 public:
  int Order() const override { return 900; }
  void BeginFrame() override {
    for (auto& s : shakers)
      if (CameraShaker* shaker = s.Get()) shaker->RestoreBase();
  }
  void LateFrame() override {
    const float dt = engine::Time::DeltaTime();
    std::erase_if(shakers, [](const auto& s) { return !s.Alive(); });
    for (std::size_t i = 0; i < shakers.size(); ++i)
      if (CameraShaker* shaker = shakers[i].Get()) shaker->ApplyShake(dt);
  }
  void Add(CameraShaker& s) { shakers.push_back(&s); }
  void Remove(CameraShaker& s) {
    std::erase_if(shakers, [&](const auto& r) { return r.Get() == &s || !r.Alive(); });
  }

 private:
  std::vector<engine::Ref<CameraShaker>> shakers;
};

}  // namespace

CameraShakeInstance* CameraShaker::StartShake(const ShakeParameters& parameters) {
  if (spares.empty()) {
    shakes.push_back(std::make_unique<CameraShakeInstance>(parameters, nextSeed++));
  } else {
    *spares.back() = CameraShakeInstance(parameters, nextSeed++);
    shakes.push_back(std::move(spares.back()));
    spares.pop_back();
  }
  return shakes.back().get();
}

CameraShakeInstance* CameraShaker::ShakeOnce(float strength, float roughness, float fadeIn,
                                             float fadeOut, const engine::Vec3& positionInfluence,
                                             const engine::Vec3& rotationInfluence) {
  return StartShake({ShakeType::OneShot, strength, roughness, fadeIn, fadeOut, positionInfluence,
                     rotationInfluence});
}

CameraShakeInstance* CameraShaker::StartSustained(float strength, float roughness, float fadeIn,
                                                  const engine::Vec3& positionInfluence,
                                                  const engine::Vec3& rotationInfluence) {
  return StartShake({ShakeType::Sustained, strength, roughness, fadeIn, 0.1f, positionInfluence,
                     rotationInfluence});
}

void CameraShaker::StopAll(float fadeOut, bool removeWhenStopped) {
  for (auto& s : shakes) s->Stop(fadeOut, removeWhenStopped);
}

void CameraShaker::RestoreBase() {
  if (!applied) return;
  applied = false;
  engine::Transform& t = GetTransform();
  // A pose the game set since then is the new base; leave it alone.
  if (t.LocalPosition() == writtenPosition && t.LocalRotation() == writtenRotation) {
    t.LocalPosition(basePosition);
    t.LocalRotation(baseRotation);
  }
}

void CameraShaker::ApplyShake(float dt) {
  RestoreBase();
  positionOffset = engine::Vec3(0);
  rotationOffset = engine::Vec3(0);
  for (auto& s : shakes)
    if (s->Advance(dt)) {
      positionOffset += s->PositionOffset();
      rotationOffset += s->RotationOffset();
    }
  // Silent shakes leave in order; their instances wait in spares for the next shake.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < shakes.size(); ++i) {
    if (shakes[i]->IsStopped() && shakes[i]->RemoveWhenStopped())
      spares.push_back(std::move(shakes[i]));
    else if (kept++ != i)
      shakes[kept - 1] = std::move(shakes[i]);
  }
  shakes.resize(kept);
  // The shakes run on as they would (their state is the game's), but the view keeps still.
  if (engine::Accessibility::ReducedMotion()) {
    positionOffset = engine::Vec3(0);
    rotationOffset = engine::Vec3(0);
  }
  if (positionOffset == engine::Vec3(0) && rotationOffset == engine::Vec3(0)) return;
  engine::Transform& t = GetTransform();
  basePosition = t.LocalPosition();
  baseRotation = t.LocalRotation();
  // Position offset along the object's own axes, rotation offset on top of its own.
  t.LocalPosition(basePosition + baseRotation * positionOffset);
  t.LocalRotation(baseRotation * engine::Euler(rotationOffset));
  writtenPosition = t.LocalPosition();
  writtenRotation = t.LocalRotation();
  applied = true;
}

void CameraShaker::OnEnable() {
  engine::Engine::Get().GetSystem<ShakeSystem>().Add(*this);
  // A camera's first shakes (a hit, a booster) take instances made with it rather than in play.
  if (shakes.empty() && spares.empty()) {
    shakes.reserve(kShakesRoom);
    spares.reserve(kShakesRoom);
    for (int i = 0; i < kSpareShakesAtStart; ++i)
      spares.push_back(std::make_unique<CameraShakeInstance>(ShakeParameters{}, 0));
  }
}

void CameraShaker::OnDisable() {
  RestoreBase();
  if (auto* system = engine::Engine::Get().FindSystem<ShakeSystem>()) system->Remove(*this);
}

}  // namespace packages::shake
