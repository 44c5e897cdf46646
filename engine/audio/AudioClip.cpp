/*
 * Holds samples that either come with the constructor or are produced by a stored function on
 * first use. Count and rate are fixed at construction, so the length is known without making
 * anything. Samples does the one-time work, and IsMade only reads a flag.
 */
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
constexpr int kDefaultRate = 44100;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name(std::move(name)),
      sampleRate(sampleRate > 0 ? sampleRate : kDefaultRate),
      sampleCount(samples.size()),
      ready(true),
      samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount,
                     std::function<std::vector<float>()> make)
    : name(std::move(name)),
      sampleRate(sampleRate > 0 ? sampleRate : kDefaultRate),
      sampleCount(sampleCount),
      make(std::move(make)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::CreateDeferred(std::string name, int sampleRate,
                                                     std::size_t sampleCount,
                                                     std::function<std::vector<float>()> make) {
  return std::make_shared<AudioClip>(std::move(name), sampleRate, sampleCount, std::move(make));
}

const std::vector<float>& AudioClip::Samples() const {
  // If make throws, the once flag stays unset and make is kept, so the next caller tries again.
  std::call_once(made, [this] {
    if (make) {
      samples = make();
      samples.resize(sampleCount, 0.0f);
    }
    // Releases whatever the function captured.
    make = nullptr;
    ready = true;
  });
  return samples;
}

bool AudioClip::IsMade() const {
  return ready;
}

float AudioClip::Length() const {
  // 66150 samples at 44100 Hz give 1.5 s.
  return static_cast<float>(static_cast<double>(sampleCount) / sampleRate);
}

}  // namespace engine
