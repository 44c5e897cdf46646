#pragma once
// The settings of one race. The race manager starts from its configured values and reads the
// stored key-value settings over them when the race scene loads (the race setup screen writes
// them):
//   "Laps" (int): total laps; a value below 1 is ignored with a log line.
//   "Opponents" (int): computer-driven opponents, so the race has value + 1 racers; a negative
//     value is ignored with a log line.
//   "AiDifficulty" (string): "Easy", "Medium" or "Hard"; any other value keeps the configured
//     difficulty.
//   "RaceType" (string): one of the seven race type names; any other value logs
//     "Race type was not loaded" and keeps the configured type.
//   "PlayerName" (string): the player's racer name when present and not empty.
//   "PlayerVehicle" (int): 1 when the level controller chose the player's car (its hook is
//     then used); otherwise the manager's own player car template races.
// An absent key keeps the configured value. A race that brings its own rules (a career level)
// reads only "PlayerName" and "PlayerVehicle" and keeps its configured laps, opponents,
// difficulty and race type, whatever an earlier screen stored.
#include <string>

#include "packages/racing/RaceTypes.h"

namespace packages::racing {

struct RaceSettings {
  int laps = 3;
  int opponents = 3;
  AiDifficulty aiDifficulty = AiDifficulty::Meduim;
  RaceType raceType = RaceType::Circuit;
  std::string playerName = "Player";
  bool playerVehicleChosen = false;
};

enum class StoredRules { Read, Ignore };

RaceSettings LoadRaceSettings(const RaceSettings& configured,
                              StoredRules rules = StoredRules::Read);

}  // namespace packages::racing
