#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
constexpr int kDefaultRate = 44100;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name(std::move(name)),
      samples(std::move(samples)),
      sampleRate(sampleRate > 0 ? sampleRate : kDefaultRate) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

}  // namespace engine
