#include "engine/core/Random.h"

namespace engine {
namespace {
// splitmix64 seeds a xorshift-style generator; both are fully specified, unlike std
// distributions, so runs replay identically across standard libraries.
struct State {
  std::uint64_t seed = 12345;
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
} state;

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  state.seed = seed;
  state.s = seed;
}

std::uint64_t Random::CurrentSeed() {
  return state.seed;
}

std::uint32_t Random::NextUInt() {
  return static_cast<std::uint32_t>(SplitMix(state.s) >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>((NextUInt() * span) >> 32));
}

float Random::Value() {
  return static_cast<float>(NextUInt() / 4294967295.0);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace engine
