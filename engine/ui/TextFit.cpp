#include "engine/ui/TextFit.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kSlack = 0.5f;
// Sizes tried between the asked one and the text's own: enough that a text ends within a few
// percent of the size that would just fit.
constexpr int kSteps = 6;
}  // namespace

bool LaidWithin(const TextLayout& layout, const TextLayoutInput& input) {
  const Rect& a = input.area;
  for (const LaidLine& line : layout.Lines()) {
    if (line.width <= 0) continue;
    if (line.x < a.x - kSlack || line.x + line.width > a.x + a.width + kSlack) return false;
    if (line.top < a.y - kSlack || line.top + line.height > a.y + a.height + kSlack) return false;
  }
  return true;
}

bool LayScaled(TextLayout& layout, TextLayoutInput input, FontMetrics& metrics, float textScale) {
  const float own = input.scale;
  textScale = std::max(1.0f, textScale);
  if (textScale == 1.0f) return layout.Lay(input, metrics);
  input.scale = own * textScale;
  if (!layout.Lay(input, metrics)) return false;
  if (LaidWithin(layout, input)) return true;
  // Largest fitting size by halving the interval between the text's own size and the asked one.
  float fits = 1, spills = textScale;
  for (int i = 0; i < kSteps; ++i) {
    const float mid = (fits + spills) / 2;
    input.scale = own * mid;
    if (layout.Lay(input, metrics) && LaidWithin(layout, input))
      fits = mid;
    else
      spills = mid;
  }
  input.scale = own * fits;
  return layout.Lay(input, metrics);
}

}  // namespace engine
