/*
 * Looks both components up once on waking, then each frame copies from light to flare, or does
 * nothing while either is missing.
 */
#include "game/traffic/Vorn_LensFlare.h"

#include "engine/core/GameObject.h"

void Vorn_LensFlare::Awake() {
  parentLight = GetGameObject().GetComponentInParent<engine::Light>();
  flare = GetComponent<engine::LensFlare>();
}

void Vorn_LensFlare::Update() {
  engine::Light* light = parentLight.Get();
  engine::LensFlare* lensFlare = flare.Get();
  if (!light || !lensFlare) return;
  lensFlare->Color(light->Color());
  lensFlare->Brightness(light->Intensity() / 15);
}
