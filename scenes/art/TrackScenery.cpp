#include "scenes/art/TrackScenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "packages/racing/CircuitLine.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/Dice.h"
#include "scenes/art/Scenery.h"
#include "scenes/art/TrackProps.h"

namespace scenes::art {
namespace {

using catalogue::TrackScenery;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using packages::racing::CircuitLine;

// Behind the barriers: boards and tyre walls stand this far beyond the clearance.
constexpr float kBehindBarrier = 1.2f;
// Bends this tight or tighter get tyre walls on their outside.
constexpr float kTyreWallRadius = 30;
constexpr float kGrandstandLength = 32;

// Where things may stand: away from every part of the line (and its embankments), and away
// from what already stands in a kept area.
class Ground {
 public:
  Ground(const CircuitLine& line, float clearance) : clearance(clearance) {
    for (float s = 0; s < line.Length(); s += 4) samples.push_back(line.At(s));
  }

  // Whether an object of `radius` keeps its margin from the line's nearest point, wider where
  // the road runs raised on its embankment.
  bool Free(const Vec3& p, float radius) const {
    for (const Vec3& q : samples) {
      const float d = std::hypot(p.x - q.x, p.z - q.z);
      if (d < clearance + radius + 2 * q.y) return false;
    }
    for (const Kept& k : kept)
      if (std::hypot(p.x - k.at.x, p.z - k.at.z) < k.radius + radius) return false;
    return true;
  }
  void Keep(const Vec3& at, float radius) { kept.push_back({at, radius}); }

 private:
  struct Kept {
    Vec3 at;
    float radius;
  };
  float clearance;
  std::vector<Vec3> samples;
  std::vector<Kept> kept;
};

Vec3 OnGround(Vec3 p) {
  p.y = 0;
  return p;
}

// +1 when the line's outside (away from the infield) is to its right, -1 to its left.
float OutsideSign(const CircuitLine& line) {
  float turn = 0;
  for (const CircuitLine::Piece& p : line.Pieces()) turn += p.turn;
  return turn < 0 ? -1.0f : 1.0f;
}

// A heading whose right points from the side `sign` back toward the line.
Vec3 FacingRoad(const CircuitLine& line, float s, float sign) {
  return line.Heading(s) * (sign < 0 ? 1.0f : -1.0f);
}

void Stands(GameObject& root, const CircuitLine& line, Ground& ground, float clearance,
            Dice& dice) {
  const float outside = OutsideSign(line);
  const float s = 18;
  const Vec3 at = OnGround(line.At(s) + line.Right(s) * outside * (clearance + 6));
  Grandstand(root, at, FacingRoad(line, s, outside), kGrandstandLength, dice.Seed());
  ground.Keep(at, kGrandstandLength / 2 + 4);

  // The tightest bend gets the second stand, behind its tyre wall.
  const CircuitLine::Piece* tightest = nullptr;
  for (const CircuitLine::Piece& p : line.Pieces())
    if (p.bend && (!tightest || p.radius < tightest->radius)) tightest = &p;
  if (!tightest) return;
  const float middle = tightest->start + tightest->length / 2;
  const float side = tightest->turn < 0 ? -1.0f : 1.0f;
  const float length = std::min(kGrandstandLength, tightest->length);
  const Vec3 there = OnGround(line.At(middle) + line.Right(middle) * side * (clearance + 8));
  if (ground.Free(there, length / 2)) {
    Grandstand(root, there, FacingRoad(line, middle, side), length, dice.Seed());
    ground.Keep(there, length / 2 + 3);
  }
}

// A tyre wall outside every tight bend, one mesh each, so those out of view are left out.
void TyreWalls(GameObject& root, const CircuitLine& line, Ground& ground, float clearance) {
  const float offset = clearance + kBehindBarrier;
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (!p.bend || p.radius > kTyreWallRadius) continue;
    // On the outside of the bend, from its first sixth to its last.
    const float side = p.turn < 0 ? -1.0f : 1.0f;
    const float spacing = 1.15f * p.radius / (p.radius + offset);
    std::vector<Vec3> stacks;
    for (float s = p.start + p.length / 6; s < p.start + p.length * 5 / 6; s += spacing)
      stacks.push_back(OnGround(line.At(s) + line.Right(s) * side * offset));
    for (std::size_t k = 0; k < stacks.size(); k += 8) ground.Keep(stacks[k], 3);
    TyreWall(root, stacks);
  }
}

void Boards(GameObject& root, const CircuitLine& line, Ground& ground, float clearance,
            Dice& dice) {
  int k = 0;
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (p.bend || p.length < 50) continue;
    for (float s = p.start + 15; s < p.start + p.length - 15; s += 35, ++k) {
      const float side = k % 2 ? 1.0f : -1.0f;
      const Vec3 at = OnGround(line.At(s) + line.Right(s) * side * (clearance + kBehindBarrier));
      // Beside the grandstand and the like there is no room: leave it out.
      if (!ground.Free(at, 0)) continue;
      AdBoard(root, at, FacingRoad(line, s, side), dice.Seed());
      ground.Keep(at, 3.5f);
    }
  }
}

void StreetLights(GameObject& root, const CircuitLine& line, Ground& ground, float clearance) {
  int k = 0;
  for (float s = 10; s < line.Length(); s += 40, ++k) {
    const float side = k % 2 ? 1.0f : -1.0f;
    const Vec3 at = OnGround(line.At(s) + line.Right(s) * side * (clearance + kBehindBarrier));
    if (!ground.Free(at, 0)) continue;
    GameObject& holder = GameObject::Create("LightPost", &root);
    holder.GetTransform().LocalPosition(at);
    holder.GetTransform().LocalRotation(engine::LookRotation(line.Heading(s)));
    // The arm reaches back over the barrier toward the road.
    StreetLight(holder, Vec3(0), side < 0);
    ground.Keep(at, 1.5f);
  }
}

// Trees, rocks, cacti or buildings in a band beyond the barriers on both sides.
void Fill(GameObject& root, const CircuitLine& line, Ground& ground, float clearance,
          TrackScenery theme, Dice& dice) {
  const float step = theme == TrackScenery::Desert ? 16.0f : theme == TrackScenery::Night ? 20 : 14;
  const Color rock = theme == TrackScenery::Desert ? Color{0.7f, 0.45f, 0.3f, 1}
                     : theme == TrackScenery::Snow ? Color{0.62f, 0.64f, 0.7f, 1}
                                                   : Color{0.5f, 0.5f, 0.48f, 1};
  for (float s = 0; s < line.Length(); s += step)
    for (float side : {-1.0f, 1.0f}) {
      // Nearer the road more often than far from it.
      const float u = dice.Next();
      const float reach = (theme == TrackScenery::Night ? 12 : 5) + 70 * u * u;
      const Vec3 at =
          OnGround(line.At(s + dice.Range(-3, 3)) + line.Right(s) * side * (clearance + reach));
      const float pick = dice.Next();
      switch (theme) {
        case TrackScenery::Hills:
          if (pick < 0.7f) {
            if (ground.Free(at, 2.5f))
              TrackTree(root, at, dice.Range(6, 10), TreeKind::Broadleaf, dice.Seed());
          } else if (ground.Free(at, 2)) {
            Rock(root, at, dice.Range(1.5f, 3.5f), rock, dice.Seed());
          }
          break;
        case TrackScenery::Desert:
          if (pick < 0.4f) {
            if (ground.Free(at, 1.5f)) Cactus(root, at, dice.Range(2.5f, 5), dice.Seed());
          } else if (pick < 0.55f) {
            if (ground.Free(at, 2.5f))
              TrackTree(root, at, dice.Range(7, 11), TreeKind::Palm, dice.Seed());
          } else if (ground.Free(at, 3)) {
            Rock(root, at, dice.Range(2, 6), rock, dice.Seed());
          }
          break;
        case TrackScenery::Snow:
          if (pick < 0.8f) {
            if (ground.Free(at, 2.5f))
              TrackTree(root, at, dice.Range(7, 12), TreeKind::Pine, dice.Seed());
          } else if (ground.Free(at, 2)) {
            Rock(root, at, dice.Range(1.5f, 3.5f), rock, dice.Seed());
          }
          break;
        case TrackScenery::Night: {
          const Vec3 size(dice.Range(10, 18), dice.Range(12, 40), dice.Range(10, 16));
          const float radius = std::hypot(size.x, size.z) / 2;
          if (pick < 0.75f && ground.Free(at, radius)) {
            // Dark walls, so the lit windows carry the night.
            const float tone = dice.Range(0.3f, 0.55f);
            Building(root, at, size, {tone, tone * 0.95f, tone * 1.1f, 1});
            ground.Keep(at, radius);
          } else if (ground.Free(at, 2.5f)) {
            TrackTree(root, at, dice.Range(5, 8), TreeKind::Broadleaf, dice.Seed());
          }
          break;
        }
      }
    }
}

BackdropKind BackdropOf(TrackScenery theme) {
  switch (theme) {
    case TrackScenery::Desert:
      return BackdropKind::Mesas;
    case TrackScenery::Snow:
      return BackdropKind::Peaks;
    case TrackScenery::Night:
      return BackdropKind::Skyline;
    case TrackScenery::Hills:
      break;
  }
  return BackdropKind::Hills;
}

Color BackdropTint(TrackScenery theme) {
  switch (theme) {
    case TrackScenery::Desert:
      return {0.72f, 0.42f, 0.28f, 1};
    case TrackScenery::Snow:
      return {0.42f, 0.47f, 0.58f, 1};
    case TrackScenery::Night:
      return {0.1f, 0.11f, 0.18f, 1};
    case TrackScenery::Hills:
      break;
  }
  return {0.26f, 0.42f, 0.3f, 1};
}

}  // namespace

GameObject& BuildTrackScenery(GameObject& parent, const CircuitLine& line,
                              const TrackSceneryPlan& plan) {
  GameObject& root = GameObject::Create("Scenery", &parent);
  root.GetTransform().SetPositionAndRotation(Vec3(0), engine::Identity());
  Dice dice(plan.seed, 12345u);
  Backdrop(root, BackdropOf(plan.theme), BackdropTint(plan.theme), plan.sky, dice.Seed());
  if (!line.Usable()) return root;
  Ground ground(line, plan.clearance);
  Stands(root, line, ground, plan.clearance, dice);
  TyreWalls(root, line, ground, plan.clearance);
  Boards(root, line, ground, plan.clearance, dice);
  if (plan.theme == TrackScenery::Night) StreetLights(root, line, ground, plan.clearance);
  Fill(root, line, ground, plan.clearance, plan.theme, dice);
  return root;
}

}  // namespace scenes::art
