/*
 * Works out the smaller mip levels of an RGBA image on the CPU, averaging 2x2 blocks. MipChain
 * passes each level back to HalveLevel until both sides are 1.
 */
#include "engine/gl/internal/MipChain.h"

#include <algorithm>

namespace engine::gl {

MipLevel HalveLevel(const std::uint8_t* rgba, int width, int height) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::uint8_t* to = out.rgba.data();
  for (int y = 0; y < out.height; ++y) {
    // Clamping matters when a side is 1: row 1 becomes row 0 and is counted twice. An odd side of
    // 5 halves to 2, and its last row is not read.
    const std::uint8_t* row0 = rgba + std::min(2 * y, height - 1) * stride;
    const std::uint8_t* row1 = rgba + std::min(2 * y + 1, height - 1) * stride;
    for (int x = 0; x < out.width; ++x) {
      const std::size_t x0 = static_cast<std::size_t>(std::min(2 * x, width - 1)) * 4;
      const std::size_t x1 = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * 4;
      // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
      for (std::size_t c = 0; c < 4; ++c)
        *to++ = static_cast<std::uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] +
                                           row1[x1 + c] + 2) / 4);
    }
  }
  return out;
}

// The source image is not in the result, so a 1x1 image returns an empty list and 4x2 gives 2x1
// and 1x1.
std::vector<MipLevel> MipChain(const std::uint8_t* rgba, int width, int height) {
  std::vector<MipLevel> levels;
  while (width > 1 || height > 1) {
    MipLevel next = HalveLevel(levels.empty() ? rgba : levels.back().rgba.data(), width, height);
    width = next.width;
    height = next.height;
    levels.push_back(std::move(next));
  }
  return levels;
}

}  // namespace engine::gl
