/*
 * Keeps one dot per racer over a painted picture of the circuit. BuildRaceMinimap paints or reuses
 * the picture, attaches the component to it and fills in manager, fit and size, which the later
 * steps read. LateUpdate then makes the dots that are missing, as children of the picture, and
 * moves them to the cars. The index ties it together: dots[i] belongs to racer i.
 */
#include "scenes/RaceMinimap.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/CarController.h"

namespace scenes {
namespace {

constexpr int kPictureWidth = 256;
constexpr float kDot = 18, kPlayerDot = 28;

}  // namespace

engine::Vec2 RaceMinimap::DotPosition(const engine::Vec3& ground) const {
  const engine::Vec2 pixel = fit.ToPixel(ground);
  // At least 1, so an empty fit cannot divide by zero.
  const float w = static_cast<float>(std::max(fit.width, 1)),
              h = static_cast<float>(std::max(fit.height, 1));
  // Pixels count from a corner and y runs down, while the result counts from the centre with y up.
  // With a picture 256 wide shown 360 wide, pixel x 64 gives (0.25 - 0.5) * 360 = -90.
  return {(pixel.x / w - 0.5f) * size.x, (0.5f - pixel.y / h) * size.y};
}

// Null for an index without a dot, which is the case for all racers before the first LateUpdate
// with a manager.
engine::GameObject* RaceMinimap::Dot(std::size_t racer) const {
  return racer < dots.size() ? dots[racer].Get() : nullptr;
}

engine::GameObject* RaceMinimap::MakeDot(std::size_t racer, bool player) {
  const engine::ui::Palette& palette = engine::ui::CurrentTheme().palette;
  const float d = player ? kPlayerDot : kDot;
  engine::Image& dot =
      engine::ui::Icon("MinimapDot" + std::to_string(racer), GetGameObject(), {{0, 0}, {d, d}},
                       player ? palette.text : engine::Color{0.95f, 0.3f, 0.2f, 1});
  dot.Shape({d / 2, 0, 0, 1});
  if (player) {
    // 10 units smaller than the dot, 18 inside 28, which leaves a white rim of 5 around it.
    engine::Image& core = engine::ui::Icon("Core", dot.GetGameObject(), {{0, 0}, {d - 10, d - 10}},
                                           engine::Color{0.1f, 0.85f, 1, 1});
    core.Shape({(d - 10) / 2, 0, 0, 1});
  }
  return &dot.GetGameObject();
}

void RaceMinimap::LateUpdate() {
  const packages::racing::RaceManager* m = manager.Get();
  if (!m) return;
  const std::vector<packages::racing::Racer>& racers = m->Racers();
  if (dots.size() < racers.size()) {
    // Opponents first, so the player's dot is drawn over theirs.
    std::vector<engine::Ref<engine::GameObject>> made(racers.size());
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = dots.size(); i < racers.size(); ++i)
        if (racers[i].isPlayer == (pass == 1)) made[i] = MakeDot(i, racers[i].isPlayer);
    // The passes filled only the new indices; the existing dots keep theirs.
    for (std::size_t i = 0; i < dots.size(); ++i) made[i] = dots[i];
    dots = std::move(made);
  }
  for (std::size_t i = 0; i < racers.size(); ++i) {
    engine::GameObject* dot = dots[i].Get();
    const packages::vehicle::CarController* car = racers[i].car.Get();
    if (!dot) continue;
    const bool shown = car && !racers[i].out;
    if (dot->ActiveSelf() != shown) dot->SetActive(shown);
    // Also guards the next lines, since car may be null when the dot is hidden.
    if (!shown) continue;
    auto* rect = dot->GetComponent<engine::RectTransform>();
    const engine::Vec2 at = DotPosition(car->GetTransform().Position());
    if (rect->AnchoredPosition() != at) rect->AnchoredPosition(at);
  }
}

RaceMinimap* BuildRaceMinimap(engine::GameObject& parent, const engine::ui::Placement& at,
                              const catalogue::LevelEntry& level, int levelIndex,
                              packages::racing::RaceManager* manager) {
  const packages::racing::CircuitLine line(catalogue::TrackCorners(level));
  // Tested before anything is created, so a null result leaves parent untouched.
  if (!line.Usable()) return nullptr;
  const std::string texture = "race_minimap_" + std::to_string(levelIndex);
  // Painted once per name: adding a texture again makes renderers upload every texture anew.
  if (!engine::Textures::Has(texture))
    engine::Textures::Add(texture, art::TrackPicture(catalogue::TrackCorners(level), level.road,
                                                     level.ground, kPictureWidth));
  engine::Image& picture = engine::ui::Icon("RaceMinimap", parent, at, {1, 1, 1, 0.9f}, texture);
  auto& minimap = picture.GetGameObject().AddComponent<RaceMinimap>();
  minimap.manager = manager;
  // The same width as the painting above, or the dots would drift off the painted road.
  minimap.fit = art::FitTrackPicture(line, kPictureWidth);
  minimap.size = at.size;
  return &minimap;
}

}  // namespace scenes
