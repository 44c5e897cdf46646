#pragma once
// The values of --tap X,Y@T and --swipe X1,Y1-X2,Y2@T. Points are in the 1920×1080 reference
// space with the origin at the top left and y growing downward, as in a screenshot of that
// size. Header only, so the command line's library stays free of other sources.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace app {

struct PointerGesture {
  float fromX = 0, fromY = 0;
  float toX = 0, toY = 0;  // equal to the start for a tap
  double time = 0;         // simulated seconds since start
  bool IsTap() const { return fromX == toX && fromY == toY; }
};

namespace gesture_detail {
inline bool Number(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "X,Y" inside the reference area.
inline bool Point(const std::string& text, float& x, float& y) {
  const auto comma = text.find(',');
  double px = 0, py = 0;
  if (comma == std::string::npos || !Number(text.substr(0, comma), px) ||
      !Number(text.substr(comma + 1), py))
    return false;
  if (px < 0 || px > 1920 || py < 0 || py > 1080) return false;
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  return true;
}
}  // namespace gesture_detail

// Parses the value of --tap (swipe false) or --swipe; nothing when it is malformed.
inline std::optional<PointerGesture> ParseGesture(const std::string& text, bool swipe) {
  using namespace gesture_detail;
  const auto at = text.rfind('@');
  if (at == std::string::npos) return std::nullopt;
  PointerGesture g;
  if (!Number(text.substr(at + 1), g.time) || g.time < 0) return std::nullopt;
  const std::string points = text.substr(0, at);
  if (!swipe) {
    if (!Point(points, g.fromX, g.fromY)) return std::nullopt;
    g.toX = g.fromX;
    g.toY = g.fromY;
    return g;
  }
  const auto dash = points.find('-');
  if (dash == std::string::npos || !Point(points.substr(0, dash), g.fromX, g.fromY) ||
      !Point(points.substr(dash + 1), g.toX, g.toY))
    return std::nullopt;
  return g;
}

}  // namespace app
