/*
 * Paints the coin by blending layers according to each pixel's distance from the centre, then
 * registers it and the button marks as named textures. Registration has to come before anything
 * looks the pictures up by name.
 */
#include "scenes/art/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scenes::art {

engine::TextureImage CoinIcon(int size) {
  size = std::max(size, 8);
  engine::TextureImage image{size, size,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const float pixel = 2.0f / static_cast<float>(size);
  auto cover = [pixel](float d) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 1;
      const float y = (static_cast<float>(py) + 0.5f) * pixel - 1;
      const float r = std::sqrt(x * x + y * y);
      // Darker rim, lit face brighter towards the top left, a raised band inside.
      const float face = std::clamp(0.85f - 0.25f * (x + y), 0.0f, 1.0f);
      float red = 0.78f, green = 0.5f, blue = 0.08f;
      // Layers go on in order: the rim colour, the face over it out to radius 0.8, then the band
      // from 0.43 to 0.57 at 60%.
      const float inner = cover(r - 0.8f);
      red += (1.0f * face - red) * inner;
      green += (0.78f * face - green) * inner;
      blue += (0.2f * face - blue) * inner;
      const float band = cover(std::abs(r - 0.5f) - 0.07f) * 0.6f;
      red += (0.85f - red) * band;
      green += (0.56f - green) * band;
      blue += (0.1f - blue) * band;
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      out[0] = static_cast<std::uint8_t>(std::clamp(red, 0.0f, 1.0f) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(std::clamp(green, 0.0f, 1.0f) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(std::clamp(blue, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = static_cast<std::uint8_t>(cover(r - 0.97f) * 255 + 0.5f);
    }
  return image;
}

void RegisterMenuIcons() {
  // Names already present are skipped, so repeated calls paint nothing again.
  if (!engine::Textures::Has(kCoinIcon)) engine::Textures::Add(kCoinIcon, CoinIcon());
  for (int i = 0; i < kMenuIconCount; ++i) {
    const auto icon = static_cast<MenuIcon>(i);
    if (!engine::Textures::Has(MenuIconName(icon)))
      engine::Textures::Add(MenuIconName(icon), MenuIconImage(icon));
  }
}

}  // namespace scenes::art
