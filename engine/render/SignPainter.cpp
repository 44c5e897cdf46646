/*
 * Paints text by distance to strokes instead of filling shapes. MakeFont describes glyphs as
 * polylines in font units, LayoutOf turns a text and style into pixel sizes, and PaintSign records
 * for each pixel the squared distance to the nearest stroke, then turns distances into colours.
 * Measuring and painting must advance by the same widths and gaps, so TextUnits and the pen in
 * PaintSign have to change together. Working from the nearest stroke also means that crossing
 * strokes merge without being painted twice, even with translucent ink.
 */
#include "engine/render/SignPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Font units: x to the right, y up from the baseline; a capital is 6 units high.
constexpr float kCapUnits = 6;
constexpr float kGapUnits = 1.9f;    // between two glyphs
constexpr float kSpaceUnits = 2.4f;  // a space, and any character the font lacks
constexpr float kSmallCaps = 0.72f;  // lower-case letters: capitals this much smaller
// Room above the capitals and below the baseline for the strokes that reach past them (Q, /).
constexpr float kOvershootUnits = 0.4f;

struct Pt {
  float x, y;
};

struct Glyph {
  float width = 0;
  std::vector<std::vector<Pt>> strokes;  // polylines; a single point is a dot
};

// Collects the strokes of one glyph through chained calls. Build moves the glyph out, so a builder
// serves for one glyph only.
class GlyphBuilder {
 public:
  explicit GlyphBuilder(float width) { glyph.width = width; }
  GlyphBuilder& Line(std::initializer_list<Pt> points) {
    glyph.strokes.emplace_back(points);
    return *this;
  }
  // An elliptic arc around (cx, cy) from one angle to another in degrees (0 to the right,
  // 90 up), either way round.
  GlyphBuilder& Arc(float cx, float cy, float rx, float ry, float from, float to) {
    // About one segment per 12 degrees: a full circle gets 30, a quarter circle 7. The lower bound
    // of 4 keeps short arcs from turning into a single straight line.
    const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 12));
    std::vector<Pt> points;
    for (int i = 0; i <= steps; ++i) {
      // to may be smaller than from; the step is then negative and the arc runs clockwise.
      const float a = (from + (to - from) * static_cast<float>(i) / steps) * 3.14159265f / 180;
      points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    glyph.strokes.push_back(std::move(points));
    return *this;
  }
  Glyph Build() { return std::move(glyph); }

 private:
  Glyph glyph;
};

// Fills the table indexed by character code. A code not set here keeps an empty stroke list, which
// GlyphOf reports as lacking. Lower-case entries would have no effect, since GlyphOf sends those
// letters to the capitals.
std::array<Glyph, 128> MakeFont() {
  std::array<Glyph, 128> f;
  auto g = [](float width) { return GlyphBuilder(width); };
  f['0'] = g(4).Arc(2, 3, 2, 3, 0, 360).Build();
  f['1'] = g(2.4f).Line({{0, 4.8f}, {1.6f, 6}, {1.6f, 0}}).Build();
  // The line takes over where the arc ends: at -35 degrees x is 2 + 2 * 0.819 = 3.64 and y is 4.1
  // - 1.9 * 0.574 = 3.01. Changing the arc means working out this point again.
  f['2'] = g(4).Arc(2, 4.1f, 2, 1.9f, 155, -35).Line({{3.64f, 3.01f}, {0, 0}, {4, 0}}).Build();
  f['3'] = g(4).Arc(1.9f, 4.5f, 1.8f, 1.5f, 150, -90).Arc(1.9f, 1.6f, 2.1f, 1.6f, 90, -150).Build();
  f['4'] = g(4).Line({{3, 0}, {3, 6}, {0, 1.7f}, {4, 1.7f}}).Build();
  f['5'] = g(4).Line({{3.8f, 6}, {0.4f, 6}, {0.2f, 3.4f}})
               .Arc(1.9f, 1.95f, 2.05f, 1.95f, 135, -145)
               .Build();
  // The second arc is the stem: it leaves the bowl at its leftmost point (0, 1.95) and rises to
  // just under the capital height, 1.95 + 4.05 = 6.
  f['6'] = g(4).Arc(2, 1.95f, 2, 1.95f, 0, 360).Arc(3.3f, 1.95f, 3.3f, 4.05f, 180, 95).Build();
  f['7'] = g(4).Line({{0, 6}, {4, 6}, {1.3f, 0}}).Build();
  // The two loops touch at y = 3.1, which is 4.55 - 1.45 from above and 1.55 + 1.55 from below.
  f['8'] = g(4).Arc(2, 4.55f, 1.7f, 1.45f, -90, 270).Arc(2, 1.55f, 2, 1.55f, 90, 450).Build();
  f['9'] = g(4).Arc(2, 4.05f, 2, 1.95f, 0, 360).Arc(0.7f, 4.05f, 3.3f, 4.05f, 0, -85).Build();
  f['A'] = g(4.4f).Line({{0, 0}, {2.2f, 6}, {4.4f, 0}}).Line({{0.8f, 2}, {3.6f, 2}}).Build();
  f['B'] = g(4).Line({{2.3f, 3.1f}, {0, 3.1f}, {0, 6}, {2.3f, 6}})
               .Arc(2.3f, 4.55f, 1.45f, 1.45f, 90, -90)
               .Line({{0, 3.1f}, {0, 0}, {2.4f, 0}})
               .Arc(2.4f, 1.55f, 1.6f, 1.55f, -90, 90)
               .Build();
  f['C'] = g(4).Arc(2.2f, 3, 2.2f, 3, 48, 312).Build();
  f['D'] =
      g(4.2f).Line({{1.6f, 6}, {0, 6}, {0, 0}, {1.6f, 0}}).Arc(1.6f, 3, 2.6f, 3, -90, 90).Build();
  f['E'] = g(3.8f).Line({{3.8f, 6}, {0, 6}, {0, 0}, {3.8f, 0}}).Line({{0, 3}, {3, 3}}).Build();
  f['F'] = g(3.8f).Line({{3.8f, 6}, {0, 6}, {0, 0}}).Line({{0, 3}, {3, 3}}).Build();
  f['G'] = g(4.3f)
               .Arc(2.2f, 3, 2.2f, 3, 48, 335)
               .Line({{4.2f, 1.7f}, {4.2f, 2.7f}, {2.5f, 2.7f}})
               .Build();
  f['H'] = g(4).Line({{0, 0}, {0, 6}}).Line({{4, 0}, {4, 6}}).Line({{0, 3}, {4, 3}}).Build();
  // Width counts stroke centres only, so a single upright has none; its visible thickness comes
  // from the stroke radius.
  f['I'] = g(0).Line({{0, 0}, {0, 6}}).Build();
  f['J'] = g(3.4f).Line({{3.4f, 6}, {3.4f, 1.7f}}).Arc(1.7f, 1.7f, 1.7f, 1.7f, 0, -180).Build();
  f['K'] =
      g(4).Line({{0, 0}, {0, 6}}).Line({{4, 6}, {0, 2.2f}}).Line({{1.4f, 3.5f}, {4, 0}}).Build();
  f['L'] = g(3.6f).Line({{0, 6}, {0, 0}, {3.6f, 0}}).Build();
  f['M'] = g(5).Line({{0, 0}, {0, 6}, {2.5f, 1.4f}, {5, 6}, {5, 0}}).Build();
  f['N'] = g(4).Line({{0, 0}, {0, 6}, {4, 0}, {4, 6}}).Build();
  f['O'] = g(4.6f).Arc(2.3f, 3, 2.3f, 3, 0, 360).Build();
  f['P'] = g(4).Line({{0, 0}, {0, 6}, {2.3f, 6}})
               .Arc(2.3f, 4.4f, 1.7f, 1.6f, 90, -90)
               .Line({{2.3f, 2.8f}, {0, 2.8f}})
               .Build();
  f['Q'] = g(4.6f).Arc(2.3f, 3, 2.3f, 3, 0, 360).Line({{2.8f, 1.4f}, {4.6f, -0.3f}}).Build();
  f['R'] = g(4).Line({{0, 0}, {0, 6}, {2.3f, 6}})
               .Arc(2.3f, 4.4f, 1.7f, 1.6f, 90, -90)
               .Line({{2.3f, 2.8f}, {0, 2.8f}})
               .Line({{2.1f, 2.8f}, {4, 0}})
               .Build();
  f['S'] = g(4).Arc(2, 4.5f, 1.9f, 1.5f, 25, 270).Arc(2, 1.5f, 2, 1.5f, 90, -155).Build();
  f['T'] = g(4.4f).Line({{0, 6}, {4.4f, 6}}).Line({{2.2f, 6}, {2.2f, 0}}).Build();
  f['U'] = g(4).Line({{0, 6}, {0, 2}}).Arc(2, 2, 2, 2, 180, 360).Line({{4, 2}, {4, 6}}).Build();
  f['V'] = g(4.4f).Line({{0, 6}, {2.2f, 0}, {4.4f, 6}}).Build();
  f['W'] = g(5.6f).Line({{0, 6}, {1.4f, 0}, {2.8f, 4.6f}, {4.2f, 0}, {5.6f, 6}}).Build();
  f['X'] = g(4).Line({{0, 6}, {4, 0}}).Line({{0, 0}, {4, 6}}).Build();
  f['Y'] = g(4.4f).Line({{0, 6}, {2.2f, 3}, {4.4f, 6}}).Line({{2.2f, 3}, {2.2f, 0}}).Build();
  f['Z'] = g(4).Line({{0, 6}, {4, 6}, {0, 0}, {4, 0}}).Build();
  f['+'] = g(4).Line({{0, 3}, {4, 3}}).Line({{2, 1}, {2, 5}}).Build();
  f['-'] = g(3).Line({{0, 3}, {3, 3}}).Build();
  f['.'] = g(0).Line({{0, 0.3f}}).Build();
  f[':'] = g(0).Line({{0, 0.6f}}).Line({{0, 3.6f}}).Build();
  f['!'] = g(0).Line({{0, 6}, {0, 2}}).Line({{0, 0.3f}}).Build();
  f['/'] = g(3).Line({{0, -0.3f}, {3, 6.3f}}).Build();
  return f;
}

const Glyph* GlyphOf(char c) {
  // Built on the first call and kept until the program ends, so the pointers returned below stay
  // valid.
  static const std::array<Glyph, 128> font = MakeFont();
  // A plain char may be signed; without the cast, bytes from 128 up could become negative indices.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 128) return nullptr;
  if (c >= 'a' && c <= 'z') return GlyphOf(static_cast<char>(c - 'a' + 'A'));
  const Glyph& g = font[code];
  return g.strokes.empty() ? nullptr : &g;
}

float Scale(char c) {
  return c >= 'a' && c <= 'z' ? kSmallCaps : 1.0f;
}

// Width in font units along the strokes' centres.
float TextUnits(std::string_view text) {
  float units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = GlyphOf(text[i]);
    units += g ? g->width * Scale(text[i]) : kSpaceUnits;
    // Gaps go between characters, not after the last: "A1" is 4.4 + 1.9 + 2.4 = 8.7 units.
    if (i + 1 < text.size()) units += kGapUnits;
  }
  return units;
}

struct Layout {
  float unit;    // pixels per font unit
  float radius;  // half the stroke width, pixels
  float reach;   // how far from a stroke's centre paint goes: stroke and outline
  int width, height;
};

Layout LayoutOf(std::string_view text, const SignStyle& style) {
  Layout l{};
  const float cap = static_cast<float>(std::max(1, style.capHeight));
  l.unit = cap / kCapUnits;
  // A stroke is at least one pixel wide, however small the text. With the default style a capital
  // of 64 pixels gives 64 * 0.16 * 0.5 = 5.12.
  l.radius = std::max(0.5f, style.strokeWidth * cap * 0.5f);
  l.reach = l.radius + std::max(0.0f, style.outlineWidth);
  const int pad = std::max(0, style.padding);
  l.width =
      std::max(1, static_cast<int>(std::ceil(TextUnits(text) * l.unit + 2 * l.reach)) + 2 * pad);
  // The overshoot is added above and below. With the default style that is 64 + 2 * (5.12 + 4.27)
  // = 82.8, rounded up to 83, and 115 with the padding. Rounding before adding the padding keeps
  // the margins whole pixels.
  l.height = std::max(
      1, static_cast<int>(std::ceil(cap + 2 * (l.reach + kOvershootUnits * l.unit))) + 2 * pad);
  return l;
}

// Squared, so only the pixels that take paint pay for a square root.
float SquaredDistance(float px, float py, Pt a, float dx, float dy, float inverseLength2) {
  // t is the nearest point's place along the segment. Clamping it to the two ends is what rounds
  // the stroke's caps and joins. For a dot dx, dy and inverseLength2 are 0, so t is 0 and the
  // distance is to the point itself.
  const float t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) * inverseLength2, 0.0f, 1.0f);
  const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return ex * ex + ey * ey;
}

// Straight-alpha "over": src with its coverage on top of dst.
Color Over(const Color& dst, const Color& src, float coverage) {
  const float a = src.a * coverage;
  const float outA = a + dst.a * (1 - a);
  if (outA <= 0) return {0, 0, 0, 0};
  // Dividing by outA takes the alpha weighting out again: white at half coverage over a fully
  // transparent background stays white with alpha 0.5 instead of turning grey.
  auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

std::uint8_t Byte(float v) {
  // Adding a half rounds to the nearest step; after the clamp the largest value is 255.5, which
  // still truncates to 255.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

bool SignFontHas(char c) {
  // A space has no strokes and so no glyph, yet counts as known because its gap is intended.
  return GlyphOf(c) != nullptr || c == ' ';
}

int SignTextWidth(std::string_view text, int capHeight) {
  // Measures with the default stroke width and no outline; both add to the width, so a style that
  // changes them paints a text of another width.
  SignStyle style;
  style.capHeight = capHeight;
  style.padding = 0;
  return LayoutOf(text, style).width;
}

TextureImage PaintSign(std::string_view text, const SignStyle& style) {
  const Layout l = LayoutOf(text, style);
  const int pad = std::max(0, style.padding);
  const float originX = static_cast<float>(pad) + l.reach;
  // Image rows run downwards while font units run upwards, so the baseline lies below the top
  // margin by the overshoot and a full capital, and toPixels subtracts y from it.
  const float baseline = static_cast<float>(pad) + l.reach + l.unit * (kOvershootUnits + kCapUnits);

  // The squared distance from every pixel's centre to the nearest stroke; each segment only
  // visits the pixels it can reach.
  std::vector<float> nearest(static_cast<std::size_t>(l.width) * l.height, 1e18f);
  auto segment = [&](Pt a, Pt b) {
    // The box is one pixel wider than the paint's reach, which takes in the soft edge half a pixel
    // beyond it. Clamping to the image keeps the row writes below in bounds.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - l.reach - 1)));
    const int x1 =
        std::min(l.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + l.reach + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - l.reach - 1)));
    const int y1 =
        std::min(l.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + l.reach + 1)));
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    // A dot has no length to divide by; 0 makes SquaredDistance fall back to its single point.
    const float inverse = length2 > 0 ? 1 / length2 : 0;
    for (int y = y0; y <= y1; ++y) {
      float* row = &nearest[static_cast<std::size_t>(y) * l.width];
      for (int x = x0; x <= x1; ++x)
        row[x] = std::min(row[x], SquaredDistance(x + 0.5f, y + 0.5f, a, dx, dy, inverse));
    }
  };
  float pen = 0;
  for (const char c : text) {
    const Glyph* g = GlyphOf(c);
    const float k = l.unit * Scale(c);
    if (g) {
      auto toPixels = [&](Pt p) {
        // The pen is already in full-size font units, so only the glyph's own coordinates are
        // shrunk for small capitals. Scaling the pen too would pull the letters together.
        return Pt{originX + (pen + p.x * Scale(c)) * l.unit, baseline - p.y * k};
      };
      for (const auto& stroke : g->strokes) {
        // A one-point stroke has no pair for the loop below, so it is drawn as a segment from the
        // point to itself and comes out as a round dot.
        if (stroke.size() == 1) segment(toPixels(stroke[0]), toPixels(stroke[0]));
        for (std::size_t i = 1; i < stroke.size(); ++i)
          segment(toPixels(stroke[i - 1]), toPixels(stroke[i]));
      }
    }
    // The gap after the last character moves the pen but nothing is drawn there, so the text still
    // fits the width from TextUnits.
    pen += (g ? g->width * Scale(c) : kSpaceUnits) + kGapUnits;
  }

  TextureImage image{l.width, l.height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(l.width) * l.height * 4)};
  const float outline = std::max(0.0f, style.outlineWidth);
  auto shade = [&](float d, std::uint8_t* p) {
    Color c = style.background;
    // The outline is laid down first as a wider stroke and the ink covers its middle, leaving only
    // the rim visible.
    if (outline > 0)
      c = Over(c, style.outline, std::clamp(l.radius + outline + 0.5f - d, 0.0f, 1.0f));
    // Coverage falls from 1 to 0 over one pixel centred on the stroke's edge: at radius 5.12 it is
    // full up to 4.62, half at 5.12 and gone at 5.62.
    c = Over(c, style.ink, std::clamp(l.radius + 0.5f - d, 0.0f, 1.0f));
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
  };
  // Most pixels are plain background or solid ink: those are worked out once.
  std::uint8_t background[4], solid[4];
  // From beyond outwards both coverages are 0, and up to within the ink's is 1, so the two stored
  // colours equal what shade would give. Comparing squares saves the root for edge and outline
  // pixels.
  const float beyond = l.reach + 0.5f, within = std::max(0.0f, l.radius - 0.5f);
  shade(beyond, background);
  shade(0, solid);
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    std::uint8_t* p = &image.rgba[i * 4];
    const float d2 = nearest[i];
    if (d2 >= beyond * beyond)
      std::copy(background, background + 4, p);
    else if (d2 <= within * within)
      std::copy(solid, solid + 4, p);
    else
      shade(std::sqrt(d2), p);
  }
  return image;
}

}  // namespace engine
