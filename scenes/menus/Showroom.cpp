#include "scenes/menus/Showroom.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::menu {

void Turntable::Update() {
  angle += degreesPerSecond * engine::Time::DeltaTime();
  if (angle >= 360) angle -= 360;
  GetTransform().LocalEulerAngles({0, angle, 0});
}

void PaintFollower::LateUpdate() {
  engine::MeshRenderer* source = body.Get();
  if (!source) return;
  for (auto& follower : followers)
    if (engine::MeshRenderer* r = follower.Get();
        r && r->SharedMaterial() != source->SharedMaterial())
      r->SharedMaterial(source->SharedMaterial());
}

void ShowWithPanel::OnEnable() {
  if (engine::GameObject* o = target.Get()) o->SetActive(true);
}

void ShowWithPanel::OnDisable() {
  if (engine::GameObject* o = target.Get()) o->SetActive(false);
}

}  // namespace scenes::menu
