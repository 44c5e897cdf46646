#pragma once
// Mixer groups and their exposed float parameters. A source routed to a group plays at its
// volume times the group's parameter (a linear gain, default 1): group "Music" takes
// "MusicVolume", group "SFX" takes "SFXVolume". A source with no group, or an unknown one, is
// not scaled. Negative and non-finite parameters count as 0 gain (and are stored as given).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  AudioMixer();

  // The running engine's mixer (the audio system's).
  static AudioMixer& Main();

  // False, and nothing stored, for a name no group exposes.
  bool SetFloat(std::string_view name, float value);
  // False, out unchanged, for an unknown name.
  bool GetFloat(std::string_view name, float& out) const;
  // Back to 1.
  bool ClearFloat(std::string_view name);

  // Adds a group taking the given parameter (an existing group is re-pointed).
  void AddGroup(std::string group, std::string parameter);
  // The gain a group applies; 1 for "" or an unknown group.
  float GroupGain(std::string_view group) const;

  // Grows with every change, so the audio system knows when to push gains again.
  unsigned Version() const { return version; }

 private:
  struct Parameter {
    std::string name;
    float value = 1;
  };
  struct Group {
    std::string name;
    std::string parameter;
  };
  const Parameter* FindParameter(std::string_view name) const;
  std::vector<Parameter> parameters;
  std::vector<Group> groups;
  unsigned version = 0;
};

}  // namespace engine
