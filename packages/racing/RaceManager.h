#pragma once
// Runs one circuit race in the level scene. At Start (or BeginRace) it:
//   1. asks the level controller for the player's car template through the player car hook
//      (the level controller's PlayerToSpawn), then reads the race settings (RaceSettings.h);
//   2. spawns the player on start slot 0 (tag "Player", the scene's active player vehicle) and
//      the opponents on the following slots (tag "Opponent", each with an AiDriver on the
//      waypoint path, its speed set by the AI difficulty), every engine off;
//   3. waits CountdownDelay seconds, raises CountdownStarted (the game starts its race music
//      here), then CountdownTick(3), (2), (1) a tick interval apart, and after the last interval
//      switches every engine on and raises RaceStarted.
// While racing, each physics step counts the checkpoints (the waypoints) every racer passes. The
// first pass of waypoint 0, the start line just ahead of the grid, starts lap 1; each further
// pass of it completes a lap. Positions are by laps, checkpoints and the share of the current
// leg driven; finished racers keep their finishing order. When the player completes the last
// lap, RaceFinished(place) is raised once (the game plays its level-complete sound) and the
// state becomes Finished; the opponents drive on and their finishes are still recorded.
// A racer that has left the track, fallen, rolled over or (computer-driven) stopped gaining
// ground is put back at the last waypoint it passed (RacerRecovery.h).
//
// The race type's rules (RaceRules.h) are fed every racer's progress each step after the
// ranking: they knock racers out (the car stops, its place is kept) and decide when the race
// ends for the player and each racer's result. A circuit race ends at the player's last lap, as
// do the time trial, speed trap and drift; RaceFinished then carries the rules' place for the
// player (0 when the checkpoint clock ran out). Waits are in scaled time, so a time scale of 0
// holds the countdown. While it holds the Instance slot the manager provides the headless report's
// "race" section, with a digest of every car's place (RaceStateHash.h) for replay checks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "packages/racing/AiDifficultySkill.h"
#include "packages/racing/RaceRules.h"
#include "packages/racing/RaceSettings.h"
#include "packages/racing/RacerRecovery.h"
#include "packages/vehicle/AiSkill.h"

namespace packages::vehicle {
class CarController;
class WaypointContainer;
}  // namespace packages::vehicle

namespace packages::racing {

struct StartSlot {
  engine::Vec3 position{0};
  engine::Quat rotation{1, 0, 0, 0};
};

enum class RaceState { Waiting, Countdown, Racing, Finished };

struct Racer {
  engine::Ref<vehicle::CarController> car;
  std::string name;
  bool isPlayer = false;
  // Checkpoints passed since the start; the first is the start line.
  int checkpointsPassed = 0;
  int nextCheckpoint = 0;
  int lapsCompleted = 0;
  // 1 = leading.
  int position = 0;
  bool finished = false;
  // 1-based order of finishing; 0 while racing.
  int finishPlace = 0;
  float finishTime = 0;
  int putBacks = 0;
  // Knocked out by the race type's rules.
  bool out = false;
};

class RaceManager : public engine::Behaviour {
 public:
  RaceManager();
  ~RaceManager() override;

  static RaceManager* Instance();

  // Configuration, before the race begins.
  const RaceSettings& ConfiguredSettings() const { return configured; }
  void ConfiguredSettings(const RaceSettings& value) { configured = value; }
  // Whether the stored laps, opponents, difficulty and race type override the configured
  // ones (RaceSettings.h). Default Read.
  void StoredRaceRules(StoredRules value) { storedRules = value; }
  StoredRules StoredRaceRules() const { return storedRules; }
  const RecoveryRules& Recovery() const { return recovery; }
  void Recovery(const RecoveryRules& value) { recovery = value; }
  using PlayerCarHook = std::function<const engine::Prefab*()>;
  void PlayerCar(PlayerCarHook hook) { playerHook = std::move(hook); }
  // Raced when the hook gives nothing or the level controller chose no car.
  void DefaultPlayerCar(engine::PrefabRef prefab) { defaultPlayer = std::move(prefab); }
  // Opponents take these in turn.
  void OpponentCars(std::vector<engine::PrefabRef> prefabs) { opponentCars = std::move(prefabs); }
  // Slot 0 is the player's. Racers beyond the slots are not spawned (a log line says so).
  void StartSlots(std::vector<StartSlot> slots) { startSlots = std::move(slots); }
  void Path(vehicle::WaypointContainer* path);
  vehicle::WaypointContainer* Path() const { return path.Get(); }
  // Seconds before the countdown, and between its ticks. Defaults 1 and 1.
  void CountdownTiming(float delay, float tick);
  // Begin at Start (default) or only when BeginRace is called.
  void BeginOnStart(bool value) { beginOnStart = value; }
  // A racer counts a checkpoint once it is past it and within this distance. Default 30.
  void CheckpointRadius(float metres) { checkpointRadius = metres; }
  // The catalogue's values for the race type's rules.
  void RulesConfig(const RaceRulesConfig& value) { rulesConfig = value; }
  // The opponents' skill for AiDifficulty::Custom (the catalogue entry's). Default Medium's.
  void CustomSkill(const vehicle::AiSkill& value) { customSkill = vehicle::Clamped(value); }
  const vehicle::AiSkill& CustomSkill() const { return customSkill; }
  // Sets only the Custom skill's speed share.
  void CustomSpeedFactor(float value);
  static float SpeedFactorFor(AiDifficulty difficulty, float custom);

  void BeginRace();
  // Puts the racer back at once: at the last waypoint it passed (beside it when another car
  // is there), facing the next, with no speed; raises RacerPutBack.
  void PutBack(int racerIndex);

  // The race as it runs.
  const RaceSettings& Settings() const { return settings; }
  RaceState State() const { return state; }
  // 3, 2, 1 while counting down; 0 otherwise.
  int CountdownValue() const { return countdown; }
  const std::vector<Racer>& Racers() const { return racers; }
  // Null when no player car was spawned.
  const Racer* PlayerRacer() const;
  // The race type's rules, from the start of the race; null before.
  const RaceRules* Rules() const { return rules.get(); }
  // The player's result by the rules; empty before the race or without a player.
  RacerResult PlayerResult() const;
  // Seconds since the race started; frozen for the player once finished.
  float RaceTime() const;
  // Times one racer still in the race passed another while racing.
  int Overtakes() const { return overtakes; }

  engine::Event<> CountdownStarted;
  engine::Event<int> CountdownTick;
  engine::Event<> RaceStarted;
  // The racer's index in Racers().
  engine::Event<int> LapCompleted;
  engine::Event<int> RacerFinished;
  // The player's finishing place.
  engine::Event<int> RaceFinished;
  // The racer's index in Racers().
  engine::Event<int> RacerPutBack;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine Countdown();
  void Spawn();
  Racer* SpawnRacer(const engine::Prefab& prefab, const StartSlot& slot, bool player,
                    std::string name);
  void Track(Racer& racer);
  // Checkpoints passed plus the share of the current leg driven.
  double Progress(const Racer& racer) const;
  void Watch(std::size_t racerIndex, float dt);
  void Rank();
  void CountOvertakes();
  // The rubber band: each computer driver's pace from its way behind or ahead of the player.
  void PaceField();
  void FeedRules(float dt);
  int RulesPlace(const Racer& racer) const;

  RaceSettings configured;
  RaceSettings settings;
  StoredRules storedRules = StoredRules::Read;
  RecoveryRules recovery;
  PlayerCarHook playerHook;
  engine::PrefabRef defaultPlayer;
  std::vector<engine::PrefabRef> opponentCars;
  std::vector<StartSlot> startSlots;
  engine::Ref<vehicle::WaypointContainer> path;
  float countdownDelay = 1;
  float tickInterval = 1;
  bool beginOnStart = true;
  bool begun = false;
  float checkpointRadius = 30;
  vehicle::AiSkill customSkill = SkillFor(AiDifficulty::Meduim, {});

  RaceState state = RaceState::Waiting;
  int countdown = 0;
  double startTime = 0;
  int finishedCount = 0;
  std::vector<Racer> racers;
  std::vector<RecoveryWatch> watches;
  std::vector<int> order;
  std::vector<double> scores;      // by racer, for Rank
  std::vector<int> lastPositions;  // by racer, the step before, for the overtakes
  int overtakes = 0;
  bool reporting = false;
  RaceRulesConfig rulesConfig;
  std::unique_ptr<RaceRules> rules;
  std::vector<RacerProgress> feed;  // by racer, kept between steps
};

}  // namespace packages::racing
