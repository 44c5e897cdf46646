/*
 * Replays the best run kept for a level or daily run as a translucent car and measures the
 * player's gap to it. StartRun resets the shared clock runStart, loads the path and builds the car
 * and its label. From then on GhostCar samples the path at RunSeconds each frame and, less often,
 * asks GapSeconds for the label's number. Path times and the clock must share the same zero, the
 * start of the run.
 */
#include "scenes/RunGhost.h"

#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/endless/GameplayController.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/RaceCar.h"
#include "scenes/RunLibrary.h"
#include "scenes/art/LowPolyCar.h"

namespace scenes::ghost {
namespace {
// Points this many seconds from now at most may be the ghost's nearest: shorter than any lap.
constexpr double kGapReach = 20;
// The gap label changes at most this often, so its digits can be read.
constexpr double kLabelEvery = 0.2;

double runStart = 0;

engine::Vec3 At(const replay::PathSample& s) {
  return {s.x, s.y, s.z};
}

class GhostCar : public engine::Behaviour {
 public:
  // Must not be empty, since Update reads its last sample; StartRun passes on at least two. The
  // search and the interpolation rely on times in ascending order.
  std::vector<replay::PathSample> path;
  engine::Ref<engine::Text> label;

 protected:
  void Update() override {
    const double now = RunSeconds();
    // Finds the last sample not later than now, or the first if the run has not reached it yet.
    std::size_t i = 0;
    while (i + 1 < path.size() && path[i + 1].time <= now) ++i;
    engine::Transform& body = GetTransform();
    if (i + 1 >= path.size()) {
      // The recording is over, so the ghost waits at its last point.
      body.Position(At(path.back()));
    } else {
      const replay::PathSample& a = path[i];
      const replay::PathSample& b = path[i + 1];
      const float span = b.time - a.time;
      // The share of the segment already covered: between samples at 2.0 and 2.5, now = 2.1 gives
      // 0.2. Equal times would divide by zero, so they take the later point.
      const float t =
          span > 0 ? std::clamp(static_cast<float>((now - a.time) / span), 0.0f, 1.0f) : 1.0f;
      const engine::Vec3 from = At(a), to = At(b);
      const engine::Vec3 ahead = to - from;
      body.Position(from + ahead * t);
      // A step under 0.01 on the ground has no dependable direction, so the previous heading
      // stays. Yaw 0 faces +z, and a move along +x turns the car 90 degrees.
      if (ahead.x * ahead.x + ahead.z * ahead.z > 1e-4f)
        body.Rotation(glm::angleAxis(std::atan2(ahead.x, ahead.z), engine::Vec3{0, 1, 0}));
    }
    // Only the label is held back; the car has already moved this frame.
    if (!label || now < nextLabel) return;
    nextLabel = now + kLabelEvery;
    const auto player = PlayerCarPosition();
    const auto gap = player ? GapSeconds(path, *player, now) : std::nullopt;
    char text[48];
    if (gap)
      std::snprintf(text, sizeof text, "GHOST %+.1f s", *gap);
    else
      std::snprintf(text, sizeof text, "GHOST");
    label->SetText(text);
  }

 private:
  double nextLabel = 0;
};

// The road shows through the ghost; it casts no shadow, since nothing solid is there.
constexpr float kGhostOpacity = 0.45f;

void PaleAndTranslucent(engine::GameObject& car) {
  for (engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const auto& material = r->MaterialInstance();
    engine::Color c = material->Color();
    // Mostly the ghost's own pale blue, a little of each part's colour so the car reads.
    material->Color({0.55f + c.r * 0.2f, 0.75f + c.g * 0.15f, 0.95f, kGhostOpacity});
    material->Transparent(true);
    material->Gloss(0);
    r->Shadow(engine::ShadowKind::None);
  }
}
}  // namespace

std::optional<engine::Vec3> PlayerCarPosition() {
  if (const GameplayController* run = GameplayController::Instance(); run && run->player)
    return run->player->GetTransform().Position();
  if (const MVL_GamePlay* race = MVL_GamePlay::Instance(); race && race->carControllerV3)
    return race->carControllerV3->GetTransform().Position();
  return std::nullopt;
}

double RunSeconds() {
  return engine::Time::Now() - runStart;
}

std::optional<double> GapSeconds(const std::vector<replay::PathSample>& path,
                                 const engine::Vec3& player, double now) {
  float nearest = std::numeric_limits<float>::max();
  std::optional<double> gap;
  for (const replay::PathSample& s : path) {
    if (std::abs(s.time - now) > kGapReach) continue;
    const engine::Vec3 d = At(s) - player;
    // The squared distance is enough for comparing and saves the root.
    const float distance = glm::dot(d, d);
    if (distance < nearest) {
      nearest = distance;
      // If the ghost is at this point at 12.0 and now is 10.5, the player leads by 1.5.
      gap = s.time - now;
    }
  }
  return gap;
}

void StartRun(const std::string& mode, int level, const std::string& date) {
  // Set before the mode check, so RunSeconds also counts in modes without a ghost.
  runStart = engine::Time::Now();
  if (mode != "level" && mode != "daily") return;
  replay::Replay key;
  key.mode = mode;
  key.level = level;
  key.date = date;
  const std::string path = BestRunPath(engine::Application::PersistentDataPath(), key);
  if (!engine::FileExists(path)) return;
  const auto best = replay::ReadReplayFile(path);
  // Fewer than two samples make no segment to drive along.
  if (!best || best->path.size() < 2) return;

  engine::GameObject& car = engine::GameObject::Create("GhostCar");
  art::BuildLowPolyCar(car, {0.6f, 0.8f, 1.0f, 1});
  // Comes after the car is built, because it recolours the renderers it finds under the object.
  PaleAndTranslucent(car);
  auto& ghost = car.AddComponent<GhostCar>();
  ghost.path = best->path;
  // Puts the car at the start right away, not at the origin until its first Update.
  car.GetTransform().Position(At(best->path.front()));

  engine::GameObject& canvas = engine::GameObject::Create("GhostCanvas");
  canvas.AddComponent<engine::Canvas>();
  ghost.label = &engine::ui::Label("GhostGap", canvas, {{0, 250}, {600, 70}}, "GHOST", 44);
}

}  // namespace scenes::ghost
