/*
 * Looks up groups and parameters by name and turns a group's parameter into a gain. Groups refer
 * to parameters by name, so several can share one.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioMixer::AudioMixer() {
  AddGroup("Music", "MusicVolume");
  AddGroup("SFX", "SFXVolume");
}

AudioMixer& AudioMixer::Main() {
  return AudioSystem::Get().Mixer();
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto* p = const_cast<Parameter*>(FindParameter(name));
  if (!p) return false;
  // Writing the number already held leaves the version alone, so it causes no new push of gains.
  if (p->value != value || std::isnan(value) != std::isnan(p->value)) ++version;
  p->value = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
  const Parameter* p = FindParameter(name);
  if (!p) return false;
  out = p->value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  return SetFloat(name, 1);
}

void AudioMixer::AddGroup(std::string group, std::string parameter) {
  // An existing parameter keeps its value; only a new one starts at 1.
  if (!FindParameter(parameter)) parameters.push_back({parameter, 1});
  ++version;
  for (auto& g : groups)
    if (g.name == group) {
      g.parameter = std::move(parameter);
      return;
    }
  groups.push_back({std::move(group), std::move(parameter)});
}

float AudioMixer::GroupGain(std::string_view group) const {
  if (group.empty()) return 1;
  for (const auto& g : groups)
    if (g.name == group) {
      const Parameter* p = FindParameter(g.parameter);
      const float v = p ? p->value : 1;
      // There is no upper limit: 1.5 stays 1.5, while -2 or NaN gives 0.
      return std::isfinite(v) && v > 0 ? v : 0;
    }
  return 1;
}

}  // namespace engine
