/*
 * Renders notes and noise bursts by adding their samples into a Buffer, and scales the finished
 * mix. Both Add overloads pair an Envelope with a per-sample function, and Write decides where the
 * samples land. While a SizingOnly object lives on the thread, buffers record their length without
 * allocating samples and the other steps return at once, so a recipe can be run just to learn its
 * length.
 */
#include "game/audio/internal/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

thread_local bool sizingOnly = false;

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One entry more than a full cycle: interpolating from the last step reads table[i + 1] without
// wrapping the index.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[i] = float(std::sin(2.0 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

// Expects a phase from 0 up to but not including 1. Phase 0.3 gives x = 1228.8, so the result lies
// 0.8 of the way from entry 1228 to 1229.
inline float Sine(float phase, const std::array<float, kTableSize + 1>& table) {
  const float x = phase * kTableSize;
  const int i = int(x);
  const float f = x - float(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

inline float Shape(Wave wave, float phase, const std::array<float, kTableSize + 1>& table) {
  switch (wave) {
    case Wave::Sine:
      return Sine(phase, table);
    case Wave::Triangle:
      // Runs from 1 at phase 0 down to -1 at 0.5 and back up to 1.
      return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0;
}

// Gain of the attack / decay / release envelope, advanced one sample per call.
class Envelope {
 public:
  // Attack and release last at least one sample, so Next never divides by zero. The decay is a
  // factor per sample that reaches e^-decay after one second: decay 7 leaves about 0.1 percent.
  Envelope(std::int64_t length, float attack, float release, float decay)
      : attackSamples(std::max<std::int64_t>(1, std::int64_t(attack * kSampleRate))),
        releaseSamples(std::max<std::int64_t>(1, std::int64_t(release * kSampleRate))),
        length(length),
        decayStep(std::exp(-decay / kSampleRate)) {}

  // Call it once per sample with i rising from 0, because the decay is kept between calls. Decay
  // starts when the attack ends; the release multiplies whatever gain is left, down to 1 /
  // releaseSamples on the last sample.
  float Next(std::int64_t i) {
    float g = i < attackSamples ? float(i) / float(attackSamples) : decayGain;
    if (i >= attackSamples) decayGain *= decayStep;
    const std::int64_t left = length - i;
    if (left < releaseSamples) g *= float(left) / float(releaseSamples);
    return g;
  }

 private:
  std::int64_t attackSamples, releaseSamples, length;
  float decayStep;
  float decayGain = 1;
};

// Calls sample in order from i = 0, which the oscillators, filter and envelope rely on, and adds
// to what is there so that sounds mix. start must not be negative.
template <class Sample>
void Write(Buffer& buffer, double start, double duration, Sample&& sample) {
  const auto size = std::int64_t(buffer.samples.size());
  if (size == 0) return;
  const std::int64_t first = std::int64_t(std::lround(start * kSampleRate));
  const std::int64_t length = std::int64_t(std::lround(duration * kSampleRate));
  float* out = buffer.samples.data();
  for (std::int64_t i = 0; i < length; ++i) {
    std::int64_t at = first + i;
    // Past the end a one-shot buffer cuts the sound off, while a loop carries it on at the front:
    // with 100 samples, position 102 becomes 2.
    if (at >= size) {
      if (!buffer.loop) break;
      at %= size;
    }
    out[at] += sample(i, length);
  }
}

}  // namespace

// Keeps the previous state, so the end of a nested guard does not switch rendering back on for the
// outer one.
SizingOnly::SizingOnly() : outer(sizingOnly) {
  sizingOnly = true;
}

SizingOnly::~SizingOnly() {
  sizingOnly = outer;
}

// The length is recorded even when no samples are allocated.
Buffer::Buffer(double seconds, bool loop)
    : loop(loop), length(std::size_t(std::lround(seconds * kSampleRate))) {
  if (!sizingOnly) samples.assign(length, 0.0f);
}

void Add(Buffer& buffer, const Note& note) {
  if (sizingOnly) return;
  const auto& table = SineTable();
  const std::int64_t length = std::int64_t(std::lround(note.duration * kSampleRate));
  Envelope envelope(length, note.attack, note.release, note.decay);
  float frequency = note.frequency;
  // A constant factor per sample, so pitch falls or rises evenly in octaves: from 130 to 45 Hz,
  // the factors multiply up to 45 / 130 over the note.
  const float glide = note.endFrequency > 0 && length > 0
                          ? float(std::pow(note.endFrequency / note.frequency, 1.0 / length))
                          : 1.0f;
  const float vibratoStep = note.vibratoHz / kSampleRate;
  float phase = 0, vibratoPhase = 0;
  Write(buffer, note.start, note.duration, [&](std::int64_t i, std::int64_t) {
    float f = frequency;
    if (note.vibratoDepth > 0) {
      // Sways the pitch around its current value: a depth of 0.01 moves it one percent up and
      // down, vibratoHz times a second.
      f *= 1.0f + note.vibratoDepth * Sine(vibratoPhase, table);
      vibratoPhase += vibratoStep;
      if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
    }
    const float value = Shape(note.wave, phase, table) * note.gain * envelope.Next(i);
    // Frequencies stay far below the sample rate, so one wrap per sample is enough.
    phase += f * (1.0f / kSampleRate);
    if (phase >= 1.0f) phase -= 1.0f;
    frequency *= glide;
    return value;
  });
}

void Add(Buffer& buffer, const Noise& noise) {
  if (sizingOnly) return;
  const std::int64_t length = std::int64_t(std::lround(noise.duration * kSampleRate));
  Envelope envelope(length, noise.attack, noise.release, noise.decay);
  // The xorshift steps below would stay at zero forever if they started there.
  std::uint32_t state = noise.seed ? noise.seed : 1;
  float cutoff = noise.cutoff;
  const float glide = noise.endCutoff > 0 && length > 0
                          ? float(std::pow(noise.endCutoff / noise.cutoff, 1.0 / length))
                          : 1.0f;
  float low = 0;
  Write(buffer, noise.start, noise.duration, [&](std::int64_t i, std::int64_t) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = float(state) * (2.0f / 4294967296.0f) - 1.0f;
    // One-pole low-pass; the coefficient approximation holds well below the sample rate.
    const float a = std::min(1.0f, 2.0f * std::numbers::pi_v<float> * cutoff / kSampleRate);
    low += a * (white - low);
    cutoff *= glide;
    const float value = noise.highPass ? white - low : low;
    return value * noise.gain * envelope.Next(i);
  });
}

// Only ever turns the mix down: a highest sample of 1.6 with peak 0.8 halves everything, while a
// quieter buffer is left as it is.
void Limit(Buffer& buffer, float peak) {
  if (sizingOnly) return;
  float highest = 0;
  for (float s : buffer.samples) highest = std::max(highest, std::fabs(s));
  if (highest <= peak || highest == 0) return;
  const float scale = peak / highest;
  for (float& s : buffer.samples) s *= scale;
}

void Normalize(Buffer& buffer, float peak) {
  if (sizingOnly) return;
  float highest = 0;
  for (float s : buffer.samples) highest = std::max(highest, std::fabs(s));
  // Unlike Limit this also raises quiet buffers, so silence has to be left out or the scale would
  // divide by zero.
  if (highest == 0) return;
  const float scale = peak / highest;
  for (float& s : buffer.samples) s *= scale;
}

// Note 69 is 440 Hz and every 12 notes double the frequency: 57 gives 220 Hz, 45 gives 110 Hz.
float MidiToHz(int note) {
  return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

}  // namespace synth
