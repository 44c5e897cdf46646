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
};

std::span<const ClipRecipe> EffectRecipes();
std::span<const ClipRecipe> MusicRecipes();

}  // namespace synth
