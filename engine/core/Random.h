#pragma once
// The one seedable random source. Integer ranges are [min, max); float ranges [min, max].
// The same seed and the same sequence of calls give the same values on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t CurrentSeed();
  // Uniform integer in [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  static std::uint32_t NextUInt();
};

}  // namespace engine
