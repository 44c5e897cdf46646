/*
 * Starts from a complete preset skill and lets each usable key of the block replace one field, so
 * a partly filled block still gives a full skill and an absent one gives the preset unchanged.
 */
#include "game/core/AiSkillCatalogue.h"

#include "game/core/CatalogueReader.h"
#include "packages/racing/AiDifficultySkill.h"

namespace catalogue {

packages::vehicle::AiSkill ReadAiSkill(const CatalogueEntry& ai) {
  using packages::racing::AiDifficulty;
  packages::vehicle::AiSkill skill = packages::racing::SkillFor(AiDifficulty::Meduim, {});
  if (!ai.Present()) return skill;
  ai.Number("topSpeedShare", skill.topSpeedShare, 0.1f, 2);
  ai.Number("corneringMargin", skill.corneringMargin, 0, 0.8f);
  ai.Number("reactionTime", skill.reactionTime, 0, 2);
  ai.Number("mistakesPerMinute", skill.mistakesPerMinute, 0, 30);
  return skill;
}

}  // namespace catalogue
