/*
 * Paints the shop icons from signed distance functions: a Shape tells how far a point is from an
 * edge, and a Paint gives the colour there. Canvas::Fill turns each pixel's distance into coverage
 * and blends the colour over what is already painted, so the order of calls is the stacking order.
 * The drawing functions combine Circle, RoundBox, Segment and Polygon with min to join parts into
 * one shape. PaintShopPicture chooses the drawings and converts the result to bytes, and
 * RegisterShopPictures stores the results as named textures.
 */
#include "scenes/art/ShopPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace scenes::art {
namespace {

struct P {
  float x, y;
};
struct Rgb {
  float r, g, b;
};

P operator-(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
float Length(P p) {
  return std::sqrt(p.x * p.x + p.y * p.y);
}
float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
// A factor above 1 may push a channel past 1; it stays that way on the canvas until Image clamps
// it.
Rgb Shade(Rgb c, float k) {
  return {c.r * k, c.g * k, c.b * k};
}

// Like all the shapes here it is negative inside, zero on the edge and positive outside, which
// Fill relies on.
float Circle(P p, P c, float r) {
  return Length(p - c) - r;
}
// half is the full half size with the rounding included: the box is shrunk by round and the
// distance then grown back by it. For half.x 0.62 and round 0.08, the point 0.62 to the right of
// the centre gives 0.08 - 0.08 = 0, right on the edge.
float RoundBox(P p, P c, P half, float round) {
  const float qx = std::abs(p.x - c.x) - half.x + round, qy = std::abs(p.y - c.y) - half.y + round;
  return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) -
         round;
}
// The distance to the nearest point of the line a to b, so ends come out round. width is half the
// stroke's thickness, and a and b must differ or the division has a zero divisor.
float Segment(P p, P a, P b, float width) {
  const P pa = p - a, ba = b - a;
  const float h = Clamp01((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y));
  return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - width;
}
// Signed distance to a simple polygon (negative inside).
float Polygon(P p, const std::vector<P>& v) {
  // d collects the distance to the nearest edge while sign flips at every edge crossed by a level
  // ray from p; an odd number of crossings means inside. Neighbouring corners must not coincide,
  // since each edge's squared length is a divisor.
  float d = 1e9f, sign = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const P e = v[j] - v[i], w = p - v[i];
    const float h = Clamp01((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y));
    d = std::min(d, Length({w.x - e.x * h, w.y - e.y * h}));
    // The test includes one end of an edge's height and excludes the other, so a ray through a
    // shared corner is not counted twice.
    const bool a = p.y >= v[i].y, b = p.y<v[j].y, c = e.x * w.y> e.y * w.x;
    if ((a && b && c) || (!a && !b && !c)) sign = -sign;
  }
  return sign * d;
}

using Shape = std::function<float(P)>;
using Paint = std::function<Rgb(P)>;
// The part of the picture a shape can touch; the whole picture unless told.
struct Box {
  P low{-1, -1}, high{1, 1};
};
// r has to include any rim and the soft edge, because Fill paints nothing outside the box.
Box Around(P c, float r) {
  return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

// A square picture in -1..1 on both axes, y up, painted shape over shape with soft edges.
class Canvas {
 public:
  explicit Canvas(int size)
      : size(size), pixel(2.0f / float(size)), rgba(std::size_t(size) * size * 4, 0.0f) {}

  // The box only saves work: pixels outside it are not tested, so one that is too tight cuts the
  // shape off.
  void Fill(const Shape& shape, const Paint& paint, Box box = {}) {
    auto column = [this](float x) { return std::clamp(int((x + 1) / pixel), 0, size); };
    auto row = [this](float y) { return std::clamp(int((1 - y) / pixel), 0, size); };
    // The end column is exclusive, hence the + 1 to keep the pixel holding box.high.x. Rows count
    // downwards while y points up, so the box's top gives the first row.
    const int x0 = column(box.low.x), x1 = std::min(column(box.high.x) + 1, size);
    const int y0 = row(box.high.y), y1 = std::min(row(box.low.y) + 1, size);
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) {
        const P p{(float(px) + 0.5f) * pixel - 1, 1 - (float(py) + 0.5f) * pixel};
        // The edge fades over one pixel: half a pixel inside gives full coverage, on the edge 0.5,
        // half a pixel outside 0.
        const float a = Clamp01(0.5f - shape(p) / pixel);
        // Besides saving the paint call, this avoids dividing by a zero alpha below when the pixel
        // is still empty.
        if (a <= 0) continue;
        float* out = &rgba[(std::size_t(py) * size + px) * 4];
        const Rgb c = paint(p);
        // The new colour lies over the old, weighted by alpha. On an empty pixel keep is 0 and the
        // colour goes in undimmed, so soft edges get no dark fringe.
        const float keep = out[3] * (1 - a), alpha = a + keep;
        out[0] = (c.r * a + out[0] * keep) / alpha;
        out[1] = (c.g * a + out[1] * keep) / alpha;
        out[2] = (c.b * a + out[2] * keep) / alpha;
        out[3] = alpha;
      }
  }
  void Fill(const Shape& shape, Rgb colour, Box box = {}) {
    Fill(
        shape, [colour](P) { return colour; }, box);
  }
  // The shape with a dark rim around it, so it reads on any button colour.
  void Outlined(const Shape& shape, const Paint& paint, float rim = 0.05f, Box box = {}) {
    // Subtracting from a distance grows the shape on all sides. The grown copy goes first and the
    // shape covers its middle, leaving only the rim. Capturing by reference works because Fill
    // finishes with the lambda before it returns.
    Fill([&](P p) { return shape(p) - rim; }, Rgb{0.1f, 0.07f, 0.05f}, box);
    Fill(shape, paint, box);
  }

  engine::TextureImage Image() const {
    engine::TextureImage image{size, size, std::vector<std::uint8_t>(rgba.size())};
    for (std::size_t i = 0; i < rgba.size(); ++i)
      image.rgba[i] = std::uint8_t(Clamp01(rgba[i]) * 255 + 0.5f);
    return image;
  }

 private:
  int size;
  float pixel;
  // Four floats per pixel, top row first, with colour not multiplied by alpha.
  std::vector<float> rgba;
};

// Lit from the top left: brighter there, darker towards the bottom right.
Paint Lit(Rgb base, P centre, float reach) {
  // The factor is 1.1 at the centre, 1.45 half a reach left and up, and 0.75 half a reach right
  // and down. Values are captured by copy since the paint outlives this call.
  return [base, centre, reach](P p) {
    return Shade(base, 1.1f - 0.35f * ((p.x - centre.x) - (p.y - centre.y)) / reach);
  };
}

const Rgb kGold{0.98f, 0.76f, 0.2f};
const Rgb kGoldRim{0.78f, 0.5f, 0.08f};
const Rgb kSteel{0.78f, 0.8f, 0.84f};
const Rgb kDark{0.12f, 0.1f, 0.1f};

// A coin seen face on: darker rim, lit face, a raised band inside.
void Coin(Canvas& canvas, P c, float r) {
  const Box box = Around(c, r + 0.08f);
  canvas.Outlined([=](P p) { return Circle(p, c, r); }, [](P) { return kGoldRim; }, 0.035f, box);
  canvas.Fill([=](P p) { return Circle(p, c, r * 0.8f); }, Lit(kGold, c, r), box);
  // Taking the absolute difference from a radius turns a disc into a ring, here at half the coin's
  // radius and 0.07 r to either side.
  canvas.Fill([=](P p) { return std::abs(Length(p - c) - r * 0.5f) - r * 0.07f; },
              Shade(kGoldRim, 1.05f), box);
}

// Rows of coins stacked into a pyramid, `base` coins wide at the bottom.
void CoinPile(Canvas& canvas, int base) {
  // Coins are 0.56 across but only 0.462 apart, so neighbours overlap and the later one lies in
  // front.
  constexpr float r = 0.28f, pitchX = 1.65f * r, pitchY = 0.3f, bottom = -0.66f;
  // Upper rows first: the lower rows carry them and stand in front.
  for (int row = base - 1; row >= 0; --row) {
    const int count = base - row;
    for (int i = 0; i < count; ++i) {
      // Centres the row on x = 0: three coins stand at -1, 0 and 1 pitches, two at ±0.5, which
      // sets each row into the gaps of the one below.
      const float x = (float(i) - float(count - 1) / 2) * pitchX;
      Coin(canvas, {x, bottom + float(row) * pitchY}, r);
    }
  }
}

// A padlock whose body is centred at c, `scale` wide; an open one has its shackle lifted and
// swung free on the right.
void Padlock(Canvas& canvas, P c, float scale, bool open) {
  // The proportions are written for a body 0.64 wide; a scale of 1.2 gives s = 1.875 and a half
  // width of 0.6.
  const float s = scale / 0.64f;
  const P half{0.32f * s, 0.25f * s};
  const float lift = open ? 0.24f * s : 0;
  const P top{c.x, c.y + half.y + lift};
  const float radius = 0.2f * s, width = 0.055f * s;
  // Half a ring above top.y joined to two legs. The left leg, and the right when closed, run down
  // to the body's centre, where the body painted afterwards hides their ends. When open the right
  // leg stops just below the arc, clear of the body.
  const Shape shackle = [=](P p) {
    const float arc = p.y >= top.y ? std::abs(Length(p - top) - radius) - width : 1e9f;
    const float left = Segment(p, {top.x - radius, top.y}, {top.x - radius, c.y}, width);
    const float rightEnd = open ? top.y - 0.04f * s : c.y;
    const float right = Segment(p, {top.x + radius, top.y}, {top.x + radius, rightEnd}, width);
    return std::min({arc, left, right});
  };
  const Box box{{c.x - half.x - 0.1f * s, c.y - half.y - 0.1f * s},
                {c.x + half.x + 0.1f * s, top.y + radius + 0.1f * s}};
  canvas.Outlined(shackle, Lit(kSteel, top, radius), 0.035f * s, box);
  const Shape body = [=](P p) { return RoundBox(p, c, half, 0.07f * s); };
  canvas.Outlined(body, Lit(kGold, c, half.x), 0.04f * s, box);
  canvas.Fill([=](P p) { return Circle(p, {c.x, c.y + 0.04f * s}, 0.065f * s); }, kDark, box);
  canvas.Fill(
      [=](P p) {
        return Segment(p, {c.x, c.y + 0.04f * s}, {c.x, c.y - 0.12f * s}, 0.03f * s);
      },
      kDark);
}

void RemoveAds(Canvas& canvas) {
  // The ad board, in the banner's yellow, with "AD" on it.
  canvas.Outlined(
      [](P p) {
        return RoundBox(p, {0, 0}, {0.62f, 0.38f}, 0.08f);
      },
      Lit({0.96f, 0.86f, 0.24f}, {0, 0}, 0.6f));
  const float w = 0.055f;
  const Shape letters = [w](P p) {
    const float a = std::min({Segment(p, {-0.42f, -0.22f}, {-0.25f, 0.22f}, w),
                              Segment(p, {-0.25f, 0.22f}, {-0.08f, -0.22f}, w),
                              Segment(p, {-0.36f, -0.06f}, {-0.14f, -0.06f}, w)});
    const float stem = Segment(p, {0.08f, -0.22f}, {0.08f, 0.22f}, w);
    // The D's bowl is the right half of a ring of radius 0.22; the large value keeps the left half
    // out of the min, and the bars at ±0.22 link it to the stem.
    const float bowl = p.x >= 0.2f ? std::abs(Length(p - P{0.2f, 0}) - 0.22f) - w : 1e9f;
    const float bars = std::min(Segment(p, {0.08f, 0.22f}, {0.2f, 0.22f}, w),
                                Segment(p, {0.08f, -0.22f}, {0.2f, -0.22f}, w));
    return std::min({a, stem, bowl, bars});
  };
  canvas.Fill(letters, Rgb{0.2f, 0.18f, 0.2f});
  // Struck out: a red ring with a bar across it.
  const Rgb red{0.9f, 0.14f, 0.12f};
  canvas.Outlined(
      [](P p) {
        return std::min(std::abs(Length(p) - 0.78f) - 0.09f,
                        Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.09f));
      },
      [red](P) { return red; }, 0.035f);
}

void Car(Canvas& canvas, P c, float s) {
  // Maps car coordinates to the picture. It scales positions only, so radii and half sizes are
  // multiplied by s separately.
  auto at = [c, s](float x, float y) { return P{c.x + x * s, c.y + y * s}; };
  const std::vector<P> cabin{at(-0.42f, 0.1f), at(-0.18f, 0.42f), at(0.22f, 0.42f),
                             at(0.48f, 0.1f)};
  const Shape body = [=](P p) {
    return std::min(RoundBox(p, at(0, -0.05f), {0.82f * s, 0.18f * s}, 0.09f * s),
                    Polygon(p, cabin));
  };
  canvas.Outlined(body, Lit({0.88f, 0.16f, 0.14f}, c, s), 0.04f * s);
  const std::vector<P> glass{at(-0.32f, 0.12f), at(-0.14f, 0.35f), at(0.19f, 0.35f),
                             at(0.37f, 0.12f)};
  canvas.Fill([glass](P p) { return Polygon(p, glass); }, Rgb{0.55f, 0.75f, 0.92f});
  // Wheels come after the body and glass so that they cover the body's lower edge.
  for (float x : {-0.46f, 0.48f}) {
    canvas.Outlined([=](P p) { return Circle(p, at(x, -0.24f), 0.19f * s); },
                    [](P) {
                      return Rgb{0.14f, 0.14f, 0.16f};
                    },
                    0.03f * s);
    canvas.Fill([=](P p) { return Circle(p, at(x, -0.24f), 0.08f * s); }, kSteel);
  }
}

void ChequeredFlag(Canvas& canvas) {
  canvas.Outlined(
      [](P p) {
        return Segment(p, {-0.6f, -0.85f}, {-0.6f, 0.8f}, 0.045f);
      },
      [](P) { return kSteel; }, 0.03f);
  // The cloth waves: each column is lifted by a sine of its distance from the pole.
  auto wave = [](float x) { return 0.07f * std::sin((x + 0.6f) * 4.0f); };
  // The point is shifted down by the wave instead of bending the box. The wave is 0 at x = -0.6,
  // so the cloth stays level at the pole.
  const Shape cloth = [wave](P p) {
    return RoundBox({p.x, p.y - wave(p.x)}, {0.02f, 0.42f}, {0.58f, 0.34f}, 0.02f);
  };
  canvas.Outlined(cloth, [wave](P p) {
    // The cloth divides into 4 columns by 3 rows, counted from its lower left corner. floor
    // instead of a plain cast keeps a point slightly left of or below that corner in square -1, so
    // the colours still alternate.
    const int column = int(std::floor((p.x + 0.56f) / 0.29f));
    const int row = int(std::floor((p.y - wave(p.x) - 0.08f) / 0.227f));
    return (column + row) % 2 == 0 ? Rgb{0.96f, 0.96f, 0.96f} : Rgb{0.12f, 0.12f, 0.14f};
  });
}

void Star(Canvas& canvas) {
  std::vector<P> points;
  // Ten corners 36° apart, starting straight up, alternate between the outer and inner radius to
  // give five tips.
  for (int i = 0; i < 10; ++i) {
    const float angle = 1.5707963f + float(i) * 0.6283185f;
    const float r = i % 2 == 0 ? 0.82f : 0.36f;
    points.push_back({r * std::cos(angle), 0.08f + r * std::sin(angle)});
  }
  // Growing the polygon by 0.03 rounds its sharp tips.
  canvas.Outlined([points](P p) { return Polygon(p, points) - 0.03f; },
                  Lit(kGold, {0, 0.08f}, 0.8f));
}

}  // namespace

std::string ShopPictureName(ShopPicture picture) {
  switch (picture) {
    case ShopPicture::Padlock:
      return "shop_padlock";
    case ShopPicture::CoinsSmall:
      return "shop_coins_small";
    case ShopPicture::CoinsMedium:
      return "shop_coins_medium";
    case ShopPicture::CoinsLarge:
      return "shop_coins_large";
    case ShopPicture::RemoveAds:
      return "shop_remove_ads";
    case ShopPicture::UnlockAllCars:
      return "shop_unlock_cars";
    case ShopPicture::UnlockAllLevels:
      return "shop_unlock_levels";
    case ShopPicture::UnlockEverything:
      return "shop_unlock_everything";
  }
  // Reached only by a value outside the enum, as every listed picture returns above.
  return "shop_picture";
}

engine::TextureImage PaintShopPicture(ShopPicture picture, int size) {
  Canvas canvas(std::max(size, 16));
  switch (picture) {
    case ShopPicture::Padlock:
      Padlock(canvas, {0, -0.3f}, 1.2f, false);
      break;
    case ShopPicture::CoinsSmall:
      CoinPile(canvas, 2);
      break;
    case ShopPicture::CoinsMedium:
      CoinPile(canvas, 3);
      break;
    case ShopPicture::CoinsLarge:
      CoinPile(canvas, 4);
      break;
    case ShopPicture::RemoveAds:
      RemoveAds(canvas);
      break;
    case ShopPicture::UnlockAllCars:
      // The car sits a little up and to the left, and the open padlock is painted last so that it
      // lies in front in the lower right corner.
      Car(canvas, {-0.05f, 0.1f}, 1.05f);
      Padlock(canvas, {0.55f, -0.62f}, 0.5f, true);
      break;
    case ShopPicture::UnlockAllLevels:
      ChequeredFlag(canvas);
      Padlock(canvas, {0.55f, -0.62f}, 0.5f, true);
      break;
    case ShopPicture::UnlockEverything:
      Star(canvas);
      Padlock(canvas, {0.55f, -0.62f}, 0.5f, true);
      break;
  }
  return canvas.Image();
}

void RegisterShopPictures() {
  for (ShopPicture picture : kShopPictures) {
    const std::string name = ShopPictureName(picture);
    // The check makes repeated calls cheap and leaves a texture already held under the name as it
    // is.
    if (!engine::Textures::Has(name)) engine::Textures::Add(name, PaintShopPicture(picture));
  }
}

}  // namespace scenes::art
