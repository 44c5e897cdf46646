/*
 * Builds the settings of one race by laying stored preferences over the configured values.
 * LoadRaceSettings works on a copy, and each stored value replaces a field only after passing its
 * check, so a bad one leaves the configured value in place. The race rules are read only on
 * request; the player's name and vehicle choice are read either way.
 */
#include "packages/racing/RaceSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace packages::racing {

using engine::Prefs;

namespace {

// Laps, opponents, difficulty and race type, as the race setup screen stored them.
void ReadRaceRules(RaceSettings& s) {
  if (Prefs::HasKey("Laps")) {
    const int laps = Prefs::GetInt("Laps", s.laps);
    if (laps >= 1)
      s.laps = laps;
    else
      engine::Debug::LogWarning("Laps setting " + std::to_string(laps) + " is not a lap count; " +
                                "racing " + std::to_string(s.laps));
  }
  if (Prefs::HasKey("Opponents")) {
    const int opponents = Prefs::GetInt("Opponents", s.opponents);
    if (opponents >= 0)
      s.opponents = opponents;
    else
      engine::Debug::LogWarning("Opponents setting " + std::to_string(opponents) +
                                " is negative; racing " + std::to_string(s.opponents));
  }
  // Unlike the other settings here, an unknown difficulty is dropped without a log line.
  if (Prefs::HasKey("AiDifficulty"))
    if (auto d = AiDifficultyFromSetting(Prefs::GetString("AiDifficulty"))) s.aiDifficulty = *d;
  if (Prefs::HasKey("RaceType")) {
    if (auto t = RaceTypeFromName(Prefs::GetString("RaceType")))
      s.raceType = *t;
    else
      engine::Debug::Log("Race type was not loaded");
  }
}

}  // namespace

RaceSettings LoadRaceSettings(const RaceSettings& configured, StoredRules rules) {
  RaceSettings s = configured;
  if (rules == StoredRules::Read) ReadRaceRules(s);
  if (std::string name = Prefs::GetString("PlayerName"); !name.empty()) s.playerName = name;
  // The configured flag is passed as the default in its 1 or 0 form, so an absent key keeps it.
  s.playerVehicleChosen = Prefs::GetInt("PlayerVehicle", s.playerVehicleChosen ? 1 : 0) == 1;
  return s;
}

}  // namespace packages::racing
