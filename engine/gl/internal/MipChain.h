#pragma once
// Internal to the OpenGL backend: the smaller levels of a texture, worked out on the CPU. The
// driver's own mipmap generation renders each level with a shader of its own, which a software
// rasteriser compiles on the first texture it sees: a few hundred milliseconds of the first frame.
#include <cstdint>
#include <vector>

namespace engine::gl {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The level under an RGBA image of width × height: half as wide and high (at least 1), each
// pixel the rounded mean of the 2 × 2 block it covers (the last row or column repeated where
// a side is odd).
MipLevel HalveLevel(const std::uint8_t* rgba, int width, int height);

// Every level under the image down to 1 × 1, largest first.
std::vector<MipLevel> MipChain(const std::uint8_t* rgba, int width, int height);

}  // namespace engine::gl
