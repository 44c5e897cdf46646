#pragma once
// The building blocks of the game's synthesised clips: table oscillators, simple envelopes,
// filtered noise and a note writer. Everything is deterministic (no shared random source, no
// threads), so the same build always yields the same samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 22050;

struct Buffer {
  // Empty while sizing only (SizingOnly), else Length() of them.
  std::vector<float> samples;
  bool loop = false;  // notes running past the end wrap to the start, so the loop is seamless

  explicit Buffer(double seconds, bool loop = false);
  std::size_t Length() const { return length; }
  double Seconds() const { return double(length) / kSampleRate; }

 private:
  std::size_t length = 0;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Note {
  double start = 0;  // seconds
  double duration = 0.1;
  float frequency = 440;
  float endFrequency = 0;  // exponential glide target; 0 keeps the frequency
  float gain = 0.3f;
  Wave wave = Wave::Sine;
  float attack = 0.005f;  // linear rise, seconds
  float release = 0.02f;  // linear fall at the end, seconds
  float decay = 0;        // exponential decay rate per second after the attack
  float vibratoHz = 0;
  float vibratoDepth = 0;  // fraction of the frequency
};

struct Noise {
  double start = 0;
  double duration = 0.1;
  float gain = 0.3f;
  float cutoff = 4000;    // one-pole low-pass, Hz
  float endCutoff = 0;    // glide target; 0 keeps the cutoff
  bool highPass = false;  // keep what the low-pass removes instead
  float attack = 0.002f;
  float release = 0.02f;
  float decay = 0;
  std::uint32_t seed = 1;
};

// While one is alive on a thread, the buffers made there are sized but hold no samples and
// nothing is written into them (Add, Limit and Normalize do nothing): a recipe run under it tells
// the length of its clip without the cost of making it.
class SizingOnly {
 public:
  SizingOnly();
  ~SizingOnly();
  SizingOnly(const SizingOnly&) = delete;
  SizingOnly& operator=(const SizingOnly&) = delete;

 private:
  bool outer;
};

void Add(Buffer& buffer, const Note& note);
void Add(Buffer& buffer, const Noise& noise);
// Scales the buffer down so its peak is at most `peak` (never up).
void Limit(Buffer& buffer, float peak = 0.9f);
// Scales the buffer up or down so its peak is `peak` (a silent buffer stays silent).
void Normalize(Buffer& buffer, float peak);

float MidiToHz(int note);

}  // namespace synth
