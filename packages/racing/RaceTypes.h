#pragma once
// Race types and AI difficulties, with the names the stored settings use for them.
#include <optional>
#include <string_view>

namespace packages::racing {

enum class RaceType {
  Circuit = 0,
  LapKnockout = 1,
  TimeTrial = 2,
  SpeedTrap = 3,
  Checkpoints = 4,
  Elimination = 5,
  Drift = 6,
};

enum class AiDifficulty { Custom = 0, Easy = 1, Meduim = 2, Hard = 3 };

// The enumerator's own name ("Circuit", "LapKnockout", ...).
std::string_view RaceTypeName(RaceType type);
// Exactly one of the seven names; anything else is empty.
std::optional<RaceType> RaceTypeFromName(std::string_view name);

std::string_view AiDifficultyName(AiDifficulty difficulty);
// Exactly one of the enumerator names ("Custom", "Easy", "Meduim", "Hard"); anything else is
// empty.
std::optional<AiDifficulty> AiDifficultyFromName(std::string_view name);
// The stored setting's names: "Easy", "Medium" and "Hard"; anything else is empty.
std::optional<AiDifficulty> AiDifficultyFromSetting(std::string_view value);

}  // namespace packages::racing
