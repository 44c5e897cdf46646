#include "game/audio/ClipLibrary.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/audio/internal/ClipRecipes.h"

namespace {

std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& Built() {
  static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
  return clips;
}

const synth::ClipRecipe* FindRecipe(std::string_view name) {
  for (auto recipes : {synth::EffectRecipes(), synth::MusicRecipes()})
    for (const auto& recipe : recipes)
      if (recipe.name == name) return &recipe;
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::AudioClip> ClipLibrary::Get(std::string_view name) {
  auto& built = Built();
  if (auto it = built.find(name); it != built.end()) return it->second;
  const synth::ClipRecipe* recipe = FindRecipe(name);
  if (!recipe) {
    engine::Debug::LogWarning("No sound clip named '" + std::string(name) + "'");
    return nullptr;
  }
  synth::Buffer buffer = recipe->build();
  if (recipe->peak > 0) synth::Normalize(buffer, recipe->peak);
  auto clip =
      engine::AudioClip::Create(std::string(name), std::move(buffer.samples), synth::kSampleRate);
  built.emplace(std::string(name), clip);
  return clip;
}

void ClipLibrary::BuildAll() {
  for (const auto& name : Names()) Get(name);
}

std::vector<std::string> ClipLibrary::Names() {
  std::vector<std::string> names;
  for (auto recipes : {synth::EffectRecipes(), synth::MusicRecipes()})
    for (const auto& recipe : recipes) names.emplace_back(recipe.name);
  return names;
}

bool ClipLibrary::IsLoop(std::string_view name) {
  const synth::ClipRecipe* recipe = FindRecipe(name);
  return recipe && recipe->loop;
}

void ClipLibrary::Clear() {
  Built().clear();
}
