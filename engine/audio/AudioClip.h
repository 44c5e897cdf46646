#pragma once
// A sound held in memory: mono float PCM in [-1, 1] at a sample rate. Immutable once made;
// shared by every source that plays it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A rate of 0 or less is taken as 44100 Hz.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                           int sampleRate);

  const std::string& Name() const { return name; }
  const std::vector<float>& Samples() const { return samples; }
  int SampleRate() const { return sampleRate; }
  std::size_t SampleCount() const { return samples.size(); }
  // Seconds.
  float Length() const;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate);

 private:
  std::string name;
  std::vector<float> samples;
  int sampleRate;
};

}  // namespace engine
