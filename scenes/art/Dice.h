#pragma once
// Deterministic numbers for the look of things (xorshift), so scenery never draws on the game's
// random source and the same seed always dresses a place alike.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace scenes::art {

class Dice {
 public:
  // The seed is spread as seed × multiplier + offset; each kind of scenery keeps its own offset
  // so two kinds given one seed do not come out alike.
  explicit Dice(std::uint32_t seed, std::uint32_t offset = 0x9e3779b9u,
                std::uint32_t multiplier = 2654435761u)
      : state(seed * multiplier + offset) {
    if (state == 0) state = 1;  // xorshift would stay at zero
  }

  // In [0, 1).
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& from) {
    return from[std::min(N - 1, static_cast<std::size_t>(Next() * N))];
  }
  // The current state, as the seed of a part built with dice of its own.
  std::uint32_t Seed() const { return state; }

 private:
  std::uint32_t state;
};

}  // namespace scenes::art
