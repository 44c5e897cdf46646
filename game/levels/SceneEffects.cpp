/*
 * Drives a texture offset from the clock, an image's alpha from a pressed flag, and a timed
 * removal from being enabled. The first two fetch their component at start and do nothing without
 * it.
 */
#include "game/levels/SceneEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

void AnimateTexture::Start() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>())
    material = renderer->MaterialInstance();
}

void AnimateTexture::Update() {
  // The offset comes from total time, not from a running sum, so changing Dir makes the texture
  // jump.
  if (material)
    material->MainTextureOffset(engine::Vec2(Dir * static_cast<float>(engine::Time::Now()), 0));
}

void ChangeAlpha::ChangeImageAplpha(bool pressing) {
  Ispressing = pressing;
}

void ChangeAlpha::Start() {
  if (!myImg) myImg = GetComponent<engine::Image>();
}

void ChangeAlpha::Update() {
  engine::Image* image = myImg.Get();
  if (!image) return;
  // Alpha above 1 draws fully opaque; the released target is kept as the layout has it.
  const float target = Ispressing ? 0.0f : 250.0f;
  engine::Color color = image->GetColor();
  // Each frame closes a share of the remaining distance: rate 3 and a 0.02 s frame give 6 percent.
  // The cap at 1 keeps a long frame from overshooting the target.
  color.a += (target - color.a) * std::min(1.0f, deltaTimeMultiplier * engine::Time::DeltaTime());
  image->SetColor(color);
}

void AutoDestroy::OnEnable() {
  engine::Destroy(GetGameObject(), 5);
}
