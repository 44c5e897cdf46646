#pragma once
// A sound held in memory: mono float PCM in [-1, 1] at a sample rate. Immutable once made;
// shared by every source that plays it. A deferred clip knows its name and length at once and
// makes its samples the first time they are asked for (a backend putting the clip on a voice),
// so a clip that is never heard costs nothing, and a headless run, whose backend plays
// nothing, never makes any.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A rate of 0 or less is taken as 44100 Hz.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                           int sampleRate);
  // make runs once, on whichever thread asks first (the others wait for it), and is to give
  // sampleCount samples; what it gives is cut or padded with silence to that count.
  static std::shared_ptr<AudioClip> CreateDeferred(std::string name, int sampleRate,
                                                   std::size_t sampleCount,
                                                   std::function<std::vector<float>()> make);

  const std::string& Name() const { return name; }
  const std::vector<float>& Samples() const;
  int SampleRate() const { return sampleRate; }
  std::size_t SampleCount() const { return sampleCount; }
  // Seconds.
  float Length() const;
  // Whether the samples exist yet (always true for a clip made with Create).
  bool IsMade() const;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  AudioClip(std::string name, int sampleRate, std::size_t sampleCount,
            std::function<std::vector<float>()> make);

 private:
  std::string name;
  int sampleRate;
  std::size_t sampleCount;
  mutable std::function<std::vector<float>()> make;
  mutable std::once_flag made;
  mutable std::atomic<bool> ready{false};
  mutable std::vector<float> samples;
};

}  // namespace engine
