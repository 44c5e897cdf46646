/*
 * Converts race types and difficulties to and from their names. The name tables are indexed by
 * enumerator value, so both directions share one list, while the stored difficulty setting has its
 * own spelling and its own lookup.
 */
#include "packages/racing/RaceTypes.h"

#include <array>

namespace packages::racing {
namespace {
// The order must follow the enum's values: Drift is 6 and so stands seventh.
constexpr std::array<std::string_view, 7> kRaceTypeNames{
    "Circuit", "LapKnockout", "TimeTrial", "SpeedTrap", "Checkpoints", "Elimination", "Drift"};
constexpr std::array<std::string_view, 4> kDifficultyNames{"Custom", "Easy", "Meduim", "Hard"};
}  // namespace

std::string_view RaceTypeName(RaceType type) {
  const auto i = static_cast<std::size_t>(type);
  // A value beyond the table gives an empty view instead of reading past its end.
  return i < kRaceTypeNames.size() ? kRaceTypeNames[i] : std::string_view{};
}

std::optional<RaceType> RaceTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kRaceTypeNames.size(); ++i)
    if (kRaceTypeNames[i] == name) return static_cast<RaceType>(i);
  return std::nullopt;
}

std::string_view AiDifficultyName(AiDifficulty difficulty) {
  const auto i = static_cast<std::size_t>(difficulty);
  return i < kDifficultyNames.size() ? kDifficultyNames[i] : std::string_view{};
}

std::optional<AiDifficulty> AiDifficultyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kDifficultyNames.size(); ++i)
    if (kDifficultyNames[i] == name) return static_cast<AiDifficulty>(i);
  return std::nullopt;
}

// "Custom" is refused here, though AiDifficultyFromName accepts it.
std::optional<AiDifficulty> AiDifficultyFromSetting(std::string_view value) {
  if (value == "Easy") return AiDifficulty::Easy;
  if (value == "Medium") return AiDifficulty::Meduim;
  if (value == "Hard") return AiDifficulty::Hard;
  return std::nullopt;
}

}  // namespace packages::racing
