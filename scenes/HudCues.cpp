/*
 * Runs two short HUD effects that a call starts and LateUpdate then advances from stored state.
 * For floating cues, Show projects a world point into the window's reference area and hands it to
 * ShowAt, which claims the next pooled label; LateUpdate moves and fades that label until its
 * lifetime ends and it is switched off. HitFlash keeps a countdown that Trigger refills, and both
 * the image's alpha and the readout's shake are scaled by the share of it left. Build has to run
 * before cues can show, since an empty pool answers -1.
 */
#include "scenes/HudCues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Accessibility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "packages/ads/BannerArea.h"

namespace scenes {

void FloatingCues::Build(int labels, int fontSize) {
  for (int i = 0; i < labels; ++i) {
    engine::Text& text = engine::ui::Label("FloatingCue" + std::to_string(i), GetGameObject(),
                                           {{0, 0}, {420, 100}, {0, 0}}, "", fontSize);
    // Labels wait switched off; ShowAt turns one on and LateUpdate turns it off again.
    text.GetGameObject().SetActive(false);
    cues.push_back({&text});
  }
}

int FloatingCues::Show(std::string_view text, engine::Color colour, const engine::Vec3& world) {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::RenderSystem* render = engine::RenderSystem::Find();
  if (!camera || !render || render->ScreenWidth() <= 0 || render->ScreenHeight() <= 0) return -1;
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0) return -1;
  // The camera's pixels are the window's, so the point maps onto the window's reference area.
  const engine::Rect window = packages::ads::WindowArea();
  // A share of the screen from 0 to 1, free of pixel size: x 960 on a 1920 wide screen gives 0.5,
  // the middle of the window area.
  const engine::Vec2 share{screen.x / static_cast<float>(render->ScreenWidth()),
                           screen.y / static_cast<float>(render->ScreenHeight())};
  return ShowAt(text, colour,
                {window.x + share.x * window.width, window.y + share.y * window.height});
}

int FloatingCues::ShowAt(std::string_view text, engine::Color colour, engine::Vec2 reference) {
  if (cues.empty()) return -1;
  const int index = static_cast<int>(next);
  Cue& cue = cues[next];
  // The turn moves on before the label is checked, so a label that no longer exists costs one cue
  // and doesn't block the pool.
  next = (next + 1) % cues.size();
  engine::Text* label = cue.text.Get();
  if (!label) return -1;
  const engine::Rect area = engine::RectTransform::ReferenceRectOf(GetGameObject());
  // Stored relative to the element's lower corner: with an area starting at (100, 0), reference
  // (500, 300) becomes (400, 300).
  cue.start = reference - area.Min();
  cue.colour = colour;
  cue.age = 0;
  cue.showing = true;
  if (label->GetText() != text) label->SetText(std::string(text));
  label->SetColor(colour);
  label->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition(cue.start);
  label->GetGameObject().SetActive(true);
  return index;
}

float FloatingCues::Age(int label) const {
  if (label < 0 || static_cast<std::size_t>(label) >= cues.size()) return -1;
  const Cue& cue = cues[static_cast<std::size_t>(label)];
  return cue.showing ? cue.age : -1;
}

void FloatingCues::Retext(int label, std::string_view text) {
  if (Age(label) < 0) return;
  if (engine::Text* shown = cues[static_cast<std::size_t>(label)].text.Get())
    if (shown->GetText() != text) shown->SetText(std::string(text));
}

int FloatingCues::Showing() const {
  return static_cast<int>(
      std::count_if(cues.begin(), cues.end(), [](const Cue& c) { return c.showing; }));
}

void FloatingCues::LateUpdate() {
  const float dt = engine::Time::DeltaTime();
  for (Cue& cue : cues) {
    engine::Text* label = cue.text.Get();
    if (!cue.showing || !label) continue;
    cue.age += dt;
    const float t = cue.age / lifetime;
    if (t >= 1) {
      cue.showing = false;
      label->GetGameObject().SetActive(false);
      continue;
    }
    // Rises fast, then slows; fades over the last half.
    const float eased = 1 - (1 - t) * (1 - t);
    label->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition(
        cue.start + engine::Vec2{0, rise * eased});
    engine::Color c = cue.colour;
    c.a *= std::clamp(2 * (1 - t), 0.0f, 1.0f);
    label->SetColor(c);
  }
}

void HitFlash::Trigger() {
  engine::Image* image = flash.Get();
  if (image && screenFlashes) {
    // Read once only, because LateUpdate overwrites the image's alpha with faded values.
    if (peakAlpha < 0) peakAlpha = image->GetColor().a;
    image->GetGameObject().SetActive(true);
  }
  // The rest position is taken only when no shake is running; a second hit mid-shake would
  // otherwise store a displaced position as home.
  if (engine::RectTransform* rect = shaken.Get(); rect && left <= 0)
    home = rect->AnchoredPosition();
  left = duration;
}

void HitFlash::LateUpdate() {
  if (left <= 0) return;
  // Clamping at 0 gives the last frame a strength of exactly 0, which puts the readout back on
  // home before the early return takes over.
  left = std::max(0.0f, left - engine::Time::DeltaTime());
  const float strength = duration > 0 ? left / duration : 0;
  if (engine::Image* image = flash.Get()) {
    engine::Color c = image->GetColor();
    c.a = peakAlpha * strength;
    image->SetColor(c);
    if (left <= 0) image->GetGameObject().SetActive(false);
  }
  // With reduced motion the readout stays put; the tint still tells of the hit.
  if (engine::RectTransform* rect = shaken.Get(); rect && !engine::Accessibility::ReducedMotion()) {
    // With 5 wobbles, a strength of 0.95 is a quarter swing in: the sine is 1 and the offset 18 *
    // 0.95 = 17.1 units.
    const float swing = std::sin((1 - strength) * wobbles * 2 * engine::kPi);
    rect->AnchoredPosition(home + engine::Vec2{amplitude * strength * swing, 0});
  }
}

}  // namespace scenes
