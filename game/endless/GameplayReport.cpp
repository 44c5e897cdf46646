// The run controller's section of the headless run report. The traffic pool
// reports its own.
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/endless/GameplayController.h"

namespace {

// The switch has no default, so each GameState value needs its own case here to be reported by
// name.
const char* StateName(GameState state) {
  switch (state) {
    case GameState::PAUSED:
      return "PAUSED";
    case GameState::PLAYING:
      return "PLAYING";
    case GameState::END:
      return "END";
  }
  // Reached only for a value outside the enumerators; without it the function would end without
  // returning, which is undefined behaviour.
  return "PLAYING";
}

}  // namespace

nlohmann::ordered_json GameplayController::ReportSection() const {
  nlohmann::ordered_json section;
  section["state"] = StateName(currentGameState);
  section["runEnded"] = endProcedureDone;
  section["timeLeft"] = gameplayTimeInSeconds;
  section["hitsLeft"] = allowedHits;
  // Reported raw, so it can be -1 before the first coin is counted, while EndGame credits at least
  // 0.
  section["coinsEarned"] = earnedCoin;
  section["bolts"] = boltsCollected;
  section["boosterLeft"] = boosterLifeTime;
  section["magnetLeft"] = magnetLifeTime;
  // Stays at the last refresh once the run is over, whereas the speed below is computed at the
  // call.
  section["distance"] = totalDistanceCovered;
  section["speedKmh"] = PlayerSpeedKmh();
  section["checkpointsPassed"] = checkpointsPassed;
  section["savePath"] = MVDataBase::GetSavePath();
  section["balance"] = SaveData::Instance() ? SaveData::Instance()->Coins : 0;
  section["runSeconds"] = runSeconds;
  section["boostersTaken"] = boostersTaken;
  return section;
}
