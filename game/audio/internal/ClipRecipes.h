#pragma once
// How each of the game's clips is made, by clip name. Sound effects and music live in
// separate files; ClipLibrary turns the buffers into playable clips.
#include <span>
#include <string_view>

#include "game/audio/internal/Synth.h"

namespace synth {

struct ClipRecipe {
  std::string_view name;
  Buffer (*build)();
  bool loop = false;  // made to repeat seamlessly
  // The clip's peak once built (scaled up or down to it); 0 keeps the level it was built at.
  // These set the mix: effects peak well under full scale so that several of them over the
  // music and the motor still leave headroom.
  float peak = 0;
};

std::span<const ClipRecipe> EffectRecipes();
std::span<const ClipRecipe> MusicRecipes();

}  // namespace synth
