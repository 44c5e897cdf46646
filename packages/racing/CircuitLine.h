#pragma once
// A closed racing line of straights and circular bends through a list of corners. The line
// runs straight from corner to corner and turns at each corner on an arc of the corner's
// radius that meets both straights along their direction, so the line closes on itself and its
// direction never jumps. The road's height eases from corner to corner (a cosine blend between
// the middles of successive bends), so the slope changes gently.
//
// Distance along the line (s) starts at the start line, on the straight that leads into the
// first corner, kStartRoom metres after that straight begins (half way along a shorter one), so
// the start grid behind it stands on the straight too. The ground plane is x (right) and z
// (ahead when heading along +z), y is up.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace packages::racing {

struct CircuitCorner {
  float x = 0;
  float z = 0;
  // Of the bend, metres.
  float radius = 30;
  // Of the road at the bend's middle, metres above the ground.
  float height = 0;
};

class CircuitLine {
 public:
  // Room left behind the start line on the straight into the first corner, metres.
  static constexpr float kStartRoom = 36;
  // A corner may turn by less than this, radians (170°); a sharper turn is two corners.
  static constexpr float kMostTurn = 2.967f;

  struct Piece {
    bool bend = false;
    float start = 0;  // distance along the line where it begins
    float length = 0;
    engine::Vec2 from{0};     // (x, z) where it begins
    engine::Vec2 heading{0};  // unit direction there
    engine::Vec2 centre{0};   // of a bend
    float radius = 0;         // of a bend
    float turn = 0;           // a bend's signed turn, radians; negative turns right
  };

  // A line of corners that make no circuit (see Problem) has no pieces: its length is 0 and
  // every place on it the origin.
  explicit CircuitLine(std::vector<CircuitCorner> corners);

  // Empty for a usable line; otherwise what is wrong, for a log line ("has bends at corner 2
  // and corner 3 that do not fit between them").
  const std::string& Problem() const { return problem; }
  bool Usable() const { return problem.empty(); }
  const std::vector<CircuitCorner>& Corners() const { return corners; }
  const std::vector<Piece>& Pieces() const { return pieces; }

  float Length() const { return length; }
  // The road's centre at distance s; s and s + Length() are one place.
  engine::Vec3 At(float s) const;
  // Unit direction of travel across the ground (y = 0).
  engine::Vec3 Heading(float s) const;
  // Right of the direction of travel, across the ground.
  engine::Vec3 Right(float s) const;
  // Rise per metre along the line.
  float Slope(float s) const;
  // 1 / radius on a bend, 0 on a straight; positive where the line turns right.
  float Curvature(float s) const;
  // Where the last piece ends and its direction there, worked out from the last piece itself:
  // on a closed line they are the start line's place and direction.
  engine::Vec3 End() const;
  engine::Vec3 EndHeading() const;

 private:
  struct HeightSpan {
    float from = 0, to = 0;  // heights at its ends
    float length = 0;
    float u = 0;  // share of the span before the place asked about
  };
  const Piece* PieceAt(float& s) const;
  HeightSpan SpanAt(float s) const;
  float HeightAt(float s) const;
  float Wrap(float s) const;
  void Build();

  std::vector<CircuitCorner> corners;
  std::vector<Piece> pieces;
  // Distance of each bend's middle from the start line, for the heights.
  std::vector<float> middles;
  float length = 0;
  std::string problem;
};

// The oval of the racing package's test track: straights of `straight` metres at x = ±radius
// joined by half circles, driven up the straight at x = +radius toward +z first.
std::vector<CircuitCorner> OvalCorners(float straight, float radius);

}  // namespace packages::racing
