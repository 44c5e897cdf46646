/*
 * Turns the race manager's state into materials on the gantry's lamp meshes. Each LateUpdate
 * reduces the countdown and race state to a look (how many lamps, which colour), works out each
 * lamp's state from it, and touches just the lamps that changed. The gantry is searched for by
 * name until its lamps turn up.
 */
#include "scenes/StartLamps.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "packages/racing/RaceManager.h"

namespace scenes {
namespace {

std::shared_ptr<engine::Material> Lamp(const engine::Color& colour, const engine::Color& glow) {
  auto m = engine::Material::Create(colour);
  m->EmissionColor(glow);
  return m;
}

// The three materials are made on the first call and shared by all lamps, so the returned
// reference stays valid.
const std::shared_ptr<engine::Material>& MaterialFor(StartLamps::Shown shown) {
  static const auto dark = Lamp({0.12f, 0.05f, 0.05f, 1}, {0, 0, 0, 1});
  static const auto red = Lamp({1, 0.15f, 0.1f, 1}, {0.9f, 0.1f, 0.05f, 1});
  static const auto green = Lamp({0.2f, 1, 0.35f, 1}, {0.1f, 0.9f, 0.25f, 1});
  switch (shown) {
    case StartLamps::Shown::Red:
      return red;
    case StartLamps::Shown::Green:
      return green;
    default:
      return dark;
  }
}

}  // namespace

StartLamps::Look StartLamps::LookAt(int countdown, bool started, float sinceGo) {
  if (started) return {sinceGo < kGreenSeconds ? kLamps : 0, true};
  if (countdown < 1 || countdown > 3) return {};
  // 3 gives 5 - 4 = 1 lamp, 2 gives 3 and 1 gives 5. The count stays odd, so the lit group is
  // centred.
  return {kLamps - 2 * (countdown - 1), false};
}

StartLamps::Shown StartLamps::LampAt(const Look& look, int i) {
  // With 3 lit, lamps within (3 - 1) / 2 = 1 of the middle lamp 2 pass: 1, 2 and 3. The test on
  // zero is needed because (0 - 1) / 2 truncates to 0 and would leave the middle lamp on.
  if (std::abs(i - kLamps / 2) > (look.lit - 1) / 2 || look.lit <= 0) return Shown::Dark;
  return look.green ? Shown::Green : Shown::Red;
}

void StartLamps::FindLamps() {
  engine::GameObject* gantry = engine::GameObject::Find("StartGantry");
  if (!gantry) return;
  std::vector<engine::MeshRenderer*> found;
  for (const engine::Transform* child : gantry->GetTransform().Children())
    if (child->GetGameObject().Name() == "StartLamp")
      if (auto* r = child->GetGameObject().GetComponent<engine::MeshRenderer>()) found.push_back(r);
  // LampAt counts from left to right, so the lamps are ordered by x whatever order the children
  // are in.
  std::sort(found.begin(), found.end(), [](engine::MeshRenderer* a, engine::MeshRenderer* b) {
    return a->GetTransform().LocalPosition().x < b->GetTransform().LocalPosition().x;
  });
  for (engine::MeshRenderer* r : found) lamps.emplace_back(r);
  // Marked Red so that a first look of dark counts as a change and puts the dark material on.
  shown.assign(lamps.size(), Shown::Red);
}

void StartLamps::LateUpdate() {
  const packages::racing::RaceManager* m = manager.Get();
  if (!m) return;
  if (lamps.empty()) FindLamps();
  const bool racing = m->State() == packages::racing::RaceState::Racing ||
                      m->State() == packages::racing::RaceState::Finished;
  // GO is stamped once, on the first racing frame seen. Until then the elapsed time means nothing,
  // and LookAt ignores it.
  if (racing && !started) {
    started = true;
    goTime = engine::Time::Now();
  }
  const Look look =
      LookAt(m->CountdownValue(), racing, static_cast<float>(engine::Time::Now() - goTime));
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const Shown want = LampAt(look, static_cast<int>(i));
    if (want == shown[i]) continue;
    shown[i] = want;
    if (engine::MeshRenderer* r = lamps[i].Get()) r->SharedMaterial(MaterialFor(want));
  }
}

}  // namespace scenes
