/*
 * Turns a list of corners into straight and bend pieces laid end to end, then answers queries for
 * place, direction, curvature and height by distance along them. Build runs once, from the
 * constructor, and everything later only reads its results. A query wraps its distance onto the
 * lap and works from the piece that holds it; heights come separately, from the corners on either
 * side. If a check fails, problem holds the reason and the queries return fallback values.
 */
#include "packages/racing/CircuitLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Units.h"

namespace packages::racing {

using engine::Vec2;
using engine::Vec3;

namespace {

// Corners closer than this make no straight between them.
constexpr float kShortestEdge = 1;

Vec2 Rotate(const Vec2& v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

std::string CornerName(std::size_t i) {
  return "corner " + std::to_string(i + 1);
}

}  // namespace

// The parameter hides the member here and has been moved from, so the corners are read in Build,
// where the name means the member.
CircuitLine::CircuitLine(std::vector<CircuitCorner> corners) : corners(std::move(corners)) {
  Build();
  if (!problem.empty()) {
    pieces.clear();
    middles.clear();
    length = 0;
  }
}

void CircuitLine::Build() {
  const std::size_t n = corners.size();
  if (n < 3) {
    problem = "has " + std::to_string(n) + " corners; a circuit needs at least 3";
    return;
  }
  auto point = [this, n](std::size_t i) {
    const CircuitCorner& c = corners[i % n];
    return Vec2(c.x, c.z);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const CircuitCorner& c = corners[i];
    // Written as !(radius > 0) so that NaN is refused along with zero and negative radii.
    if (!std::isfinite(c.x) || !std::isfinite(c.z) || !std::isfinite(c.height) || !(c.radius > 0) ||
        !std::isfinite(c.radius)) {
      problem = "has an unusable " + CornerName(i);
      return;
    }
    // Also keeps the division by edgeLength below away from zero.
    if (glm::length(point(i + 1) - point(i)) < kShortestEdge) {
      problem = "has " + CornerName(i) + " and the next one in one place";
      return;
    }
  }
  // Directions of the straights: edge i runs from corner i to corner i + 1.
  std::vector<Vec2> edge(n);
  std::vector<float> edgeLength(n), turn(n), tangent(n);
  for (std::size_t i = 0; i < n; ++i) {
    edge[i] = point(i + 1) - point(i);
    edgeLength[i] = glm::length(edge[i]);
    edge[i] /= edgeLength[i];
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2& in = edge[(i + n - 1) % n];
    const Vec2& out = edge[i];
    // Signed angle from in to out, positive to the left: from +z (0, 1) to -x (-1, 0) the cross
    // product is 1 and the dot product 0, giving +90°.
    turn[i] = std::atan2(Cross(in, out), glm::dot(in, out));
    // The tangent length below grows without bound as the turn nears 180°.
    if (std::fabs(turn[i]) >= kMostTurn) {
      problem = "turns back on itself at " + CornerName(i);
      return;
    }
    // How far before and after the corner the bend meets the straights.
    tangent[i] = corners[i].radius * std::tan(std::fabs(turn[i]) / 2);
  }
  std::vector<float> straight(n);
  for (std::size_t i = 0; i < n; ++i) {
    // What the two bends leave of the edge: 100 m between 90° corners of radius 30 loses 30 m at
    // each end and keeps 40.
    straight[i] = edgeLength[i] - tangent[i] - tangent[(i + 1) % n];
    // Bends that meet exactly, as at an oval's ends, may come out slightly below zero through
    // rounding; that passes and is raised to 0.
    if (straight[i] < -1e-3f) {
      problem = "has bends at " + CornerName(i) + " and " + CornerName((i + 1) % n) +
                " that do not fit between them";
      return;
    }
    straight[i] = std::max(0.0f, straight[i]);
  }

  // The start straight is the edge into corner 0, from the last corner.
  const std::size_t last = n - 1;
  const float room = std::min(kStartRoom, straight[last] / 2);
  const Vec2 startStraightFrom = point(last) + edge[last] * tangent[last];
  auto addStraight = [this](const Vec2& from, const Vec2& heading, float len) {
    Piece p;
    p.start = length;
    p.length = len;
    p.from = from;
    p.heading = heading;
    pieces.push_back(p);
    length += len;
  };
  // The start straight is split at the start line: of 100 m, the first 64 open the lap here and
  // the 36 behind the line close it as the last piece. Each piece starts at the running length, so
  // they must be added in driving order.
  addStraight(startStraightFrom + edge[last] * room, edge[last], straight[last] - room);
  middles.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2& in = edge[(i + n - 1) % n];
    Piece bend;
    bend.bend = true;
    bend.start = length;
    bend.radius = corners[i].radius;
    bend.turn = turn[i];
    bend.length = bend.radius * std::fabs(turn[i]);
    bend.from = point(i) - in * tangent[i];
    bend.heading = in;
    // The centre lies to the left of the heading for a left turn (positive), right otherwise.
    const Vec2 left(-in.y, in.x);
    bend.centre = bend.from + left * (turn[i] > 0 ? 1.0f : -1.0f) * bend.radius;
    pieces.push_back(bend);
    middles[i] = length + bend.length / 2;
    length += bend.length;
    if (i < last) addStraight(point(i) + edge[i] * tangent[i], edge[i], straight[i]);
  }
  addStraight(startStraightFrom, edge[last], room);
}

// Brings any distance into one lap, negative ones too: on a 400 m line -6 becomes 394 and 406
// becomes 6.
float CircuitLine::Wrap(float s) const {
  if (length <= 0) return 0;
  s = std::fmod(s, length);
  return s < 0 ? s + length : s;
}

// The piece that holds s (wrapped), with s made the distance into that piece.
const CircuitLine::Piece* CircuitLine::PieceAt(float& s) const {
  if (pieces.empty()) return nullptr;
  s = Wrap(s);
  // Finds the last piece starting at or before s. A bend of no length shares its start with the
  // piece after it and is passed over, so callers can divide by a bend's length.
  auto it = std::upper_bound(pieces.begin(), pieces.end(), s,
                             [](float value, const Piece& p) { return value < p.start; });
  const Piece& p = it == pieces.begin() ? pieces.front() : *(it - 1);
  s = std::clamp(s - p.start, 0.0f, p.length);
  return &p;
}

Vec3 CircuitLine::At(float s) const {
  // PieceAt changes s to the distance inside the piece, while the height needs the distance along
  // the whole line.
  const float along = s;
  const Piece* p = PieceAt(s);
  if (!p) return Vec3(0);
  Vec2 at = p->from + p->heading * s;
  if (p->bend) at = p->centre + Rotate(p->from - p->centre, p->turn * (s / p->length));
  return {at.x, HeightAt(along), at.y};
}

Vec3 CircuitLine::Heading(float s) const {
  const Piece* p = PieceAt(s);
  if (!p) return Vec3(0, 0, 1);
  const Vec2 h = p->bend ? Rotate(p->heading, p->turn * (s / p->length)) : p->heading;
  return {h.x, 0, h.y};
}

Vec3 CircuitLine::Right(float s) const {
  const Vec3 h = Heading(s);
  return {h.z, 0, -h.x};
}

float CircuitLine::Curvature(float s) const {
  const Piece* p = PieceAt(s);
  if (!p || !p->bend) return 0;
  return (p->turn < 0 ? 1.0f : -1.0f) / p->radius;
}

// At(Length()) would wrap round to the start and hide a gap; this follows the last piece, always a
// straight, to its own end.
Vec3 CircuitLine::End() const {
  if (pieces.empty()) return Vec3(0);
  const Piece& p = pieces.back();
  const Vec2 at = p.from + p.heading * p.length;
  return {at.x, HeightAt(length), at.y};
}

Vec3 CircuitLine::EndHeading() const {
  if (pieces.empty()) return Vec3(0, 0, 1);
  const Vec2& h = pieces.back().heading;
  return {h.x, 0, h.y};
}

// The heights ease between the middles of successive bends; before the first middle the span
// starts at the last bend's, one lap earlier.
CircuitLine::HeightSpan CircuitLine::SpanAt(float s) const {
  const std::size_t n = middles.size();
  HeightSpan span;
  if (n == 0) return span;
  s = Wrap(s);
  const auto i = static_cast<std::size_t>(std::upper_bound(middles.begin(), middles.end(), s) -
                                          middles.begin());
  // With i middles at or before s, the span runs from middle i - 1 to middle i, wrapping at both
  // ends. On a 400 m lap with middles from 50 to 350, s = 390 gives a = 350, b = 450 and u = 0.4.
  const std::size_t from = (i + n - 1) % n, to = i % n;
  const float a = middles[from] - (i == 0 ? length : 0);
  const float b = middles[to] + (i == n ? length : 0);
  span.length = b - a;
  span.u = span.length > 0 ? (s - a) / span.length : 0;
  span.from = corners[from].height;
  span.to = corners[to].height;
  return span;
}

float CircuitLine::HeightAt(float s) const {
  const HeightSpan span = SpanAt(s);
  return span.from + (span.to - span.from) * (1 - std::cos(engine::kPi * span.u)) / 2;
}

// The derivative of HeightAt by distance, so the two must change together. It is zero at the bend
// middles and steepest half way: 10 m over a 100 m span peaks near 0.157.
float CircuitLine::Slope(float s) const {
  const HeightSpan span = SpanAt(s);
  if (span.length <= 0) return 0;
  return (span.to - span.from) * engine::kPi / 2 * std::sin(engine::kPi * span.u) / span.length;
}

// Two 90° bends use up each short edge and form a half circle. For straight 200 and radius 50, far
// is 150: the long edges are 300 m and keep 200 between bends.
std::vector<CircuitCorner> OvalCorners(float straight, float radius) {
  const float far = straight / 2 + radius;
  return {{radius, far, radius, 0},
          {-radius, far, radius, 0},
          {-radius, -far, radius, 0},
          {radius, -far, radius, 0}};
}

}  // namespace packages::racing
