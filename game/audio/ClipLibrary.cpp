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
  // The length comes from a dry run of the recipe; the samples are made when a backend first
  // puts the clip on a voice, so a clip held but never heard (the menu music in a run, every
  // clip of a headless run) costs nothing.
  std::size_t sampleCount = 0;
  {
    const synth::SizingOnly dry;
    sampleCount = recipe->build().Length();
  }
  auto clip = engine::AudioClip::CreateDeferred(std::string(name), synth::kSampleRate, sampleCount,
                                                [recipe] {
                                                  synth::Buffer buffer = recipe->build();
                                                  if (recipe->peak > 0)
                                                    synth::Normalize(buffer, recipe->peak);
                                                  return std::move(buffer.samples);
                                                });
  built.emplace(std::string(name), clip);
  return clip;
}

void ClipLibrary::BuildAll() {
  for (const auto& name : Names())
    if (const auto clip = Get(name)) clip->Samples();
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
