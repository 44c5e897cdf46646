/*
 * Turns a strip's size and its network's position number into a rectangle in UI reference units.
 * Anchor picks a fraction of the window for each axis, WindowArea gives the window in those units,
 * and BannerArea combines the two.
 */
#include "packages/ads/BannerArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace packages::ads {
namespace {

engine::Vec2 Anchor(const BannerStrip& strip) {
  // First network: top 0, bottom 1, top-left 2, top-right 3, bottom-left 4, bottom-right 5,
  // centre 6. Second: top-left 0, top-centre 1, top-right 2, bottom-left 3, bottom-centre 4,
  // bottom-right 5, centre 6.
  static constexpr engine::Vec2 first[] = {{0.5f, 1}, {0.5f, 0}, {0, 1},      {1, 1},
                                           {0, 0},    {1, 0},    {0.5f, 0.5f}};
  static constexpr engine::Vec2 second[] = {{0, 1},    {0.5f, 1}, {1, 1},      {0, 0},
                                            {0.5f, 0}, {1, 0},    {0.5f, 0.5f}};
  // A position outside 0 to 6 falls back to 0, which is top centre in the first table and top left
  // in the second.
  const int p = strip.position >= 0 && strip.position < 7 ? strip.position : 0;
  return strip.network == "Helio" ? second[p] : first[p];
}

}  // namespace

engine::Rect WindowArea() {
  const engine::UISystem& ui = engine::UISystem::Get();
  const float scale = ui.Scale();
  const float width = static_cast<float>(ui.ScreenWidth()) / scale;
  const float height = static_cast<float>(ui.ScreenHeight()) / scale;
  // The reference area is centred in the window, so a window 400 units wider starts at x -200.
  return {(engine::kReferenceWidth - width) * 0.5f, (engine::kReferenceHeight - height) * 0.5f,
          width, height};
}

engine::Rect BannerArea(const BannerStrip& strip) {
  const engine::Rect window = WindowArea();
  const engine::Vec2 anchor = Anchor(strip);
  const float width = static_cast<float>(strip.size.width) * 2.5f;
  const float height = static_cast<float>(strip.size.height) * 2.5f;
  // Taking off the banner's own size makes anchors 0 and 1 touch opposite edges: a 320 by 50 strip
  // is 800 by 125 units, and anchor x 1 starts it 800 units before the right edge.
  return {window.x + anchor.x * (window.width - width),
          window.y + anchor.y * (window.height - height), width, height};
}

std::vector<engine::Rect> VisibleBannerAreas() {
  std::vector<engine::Rect> areas;
  for (const BannerStrip& strip : VisibleBanners()) areas.push_back(BannerArea(strip));
  return areas;
}

}  // namespace packages::ads
