/*
 * Fades the fog and the camera background to a theme's colour. Start and the player's entry into
 * the trigger both go through SwitchLight, which checks the index, starts the Fade routine and
 * announces the theme as the fade begins.
 */
#include "game/endless/FogChanger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"

namespace {

float SquaredDistance(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  t = engine::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

void FogChanger::Start() {
  if (!_camera) _camera = engine::Camera::Main();
  SwitchLight(0);
}

void FogChanger::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  const int index = static_cast<int>(NextPatch);
  // A value outside the known themes is ignored silently, while a known theme without a colour
  // gets the warning in SwitchLight.
  if (index < 0 || index >= kEnvPatchTypeCount) return;
  SwitchLight(index);
}

void FogChanger::SwitchLight(int index) {
  if (index < 0 || index >= static_cast<int>(Citylights.size())) {
    engine::Debug::LogWarning("FogChanger '" + Name() + "' has no fog colour for theme " +
                              std::to_string(index));
    return;
  }
  StartRoutine(Fade(Citylights[index].fogColor));
  OnFadeStarted().Raise(static_cast<EnvPatchType>(index));
}

engine::Event<EnvPatchType>& FogChanger::OnFadeStarted() {
  static engine::Event<EnvPatchType> event;
  return event;
}

engine::Routine FogChanger::Fade(engine::Color target) {
  engine::Color current = engine::RenderSettings::FogColor();
  while (SquaredDistance(current, target) >= 1e-10f) {
    // Covers a share of the remaining distance each frame, 1/12 at 60 frames per second, so the
    // fade slows towards the end. Frames of 0.2 s or longer reach the target at once.
    current = Lerp(current, target, engine::Time::DeltaTime() * 5);
    engine::RenderSettings::FogColor(current);
    if (engine::Camera* camera = _camera.Get()) camera->BackgroundColor(current);
    co_await engine::NextFrame();
  }
}
