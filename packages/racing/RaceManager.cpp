/*
 * Spawns the field, runs the countdown, then follows the race in fixed steps until the rules end
 * it. Spawn fills racers and the arrays that run parallel to it, so a racer's index means the same
 * in racers, watches, feed, the rules' results and the events. Each step tracks checkpoints and
 * finishes, ranks the field, paces the computer drivers and feeds the rules, whose knockouts and
 * ending come back into the racers and the state. Configuration has to be in place before
 * BeginRace, because Spawn reads it once.
 */
#include "packages/racing/RaceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Report.h"
#include "packages/racing/internal/RaceStateHash.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"
#include "packages/vehicle/WaypointContainer.h"

namespace packages::racing {

using vehicle::CarController;

namespace {
engine::SingletonSlot<RaceManager> instance;
constexpr const char* kSection = "race";

const char* StateName(RaceState s) {
  switch (s) {
    case RaceState::Waiting:
      return "Waiting";
    case RaceState::Countdown:
      return "Countdown";
    case RaceState::Racing:
      return "Racing";
    case RaceState::Finished:
      return "Finished";
  }
  return "";
}

// Drops the height, so distances and directions are measured over the ground and slopes do not
// distort them.
engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

RaceManager::RaceManager() = default;
RaceManager::~RaceManager() = default;

RaceManager* RaceManager::Instance() {
  return instance.Get();
}

float RaceManager::SpeedFactorFor(AiDifficulty difficulty, float custom) {
  vehicle::AiSkill skill;
  skill.topSpeedShare = custom;
  return SkillFor(difficulty, skill).topSpeedShare;
}

// Changes one value of the current custom skill and goes through CustomSkill, so the result is
// clamped like any other.
void RaceManager::CustomSpeedFactor(float value) {
  vehicle::AiSkill skill = customSkill;
  skill.topSpeedShare = value;
  CustomSkill(skill);
}

void RaceManager::Path(vehicle::WaypointContainer* value) {
  path = value;
}

// Negative times count as 0.
void RaceManager::CountdownTiming(float delay, float tick) {
  countdownDelay = std::max(0.0f, delay);
  tickInterval = std::max(0.0f, tick);
}

const Racer* RaceManager::PlayerRacer() const {
  for (const Racer& r : racers)
    if (r.isPlayer) return &r;
  return nullptr;
}

// Freezes at the player's finish time, but runs on when the player was knocked out instead.
// FeedRules passes this value to the rules as their clock.
float RaceManager::RaceTime() const {
  if (state == RaceState::Waiting || state == RaceState::Countdown) return 0;
  if (const Racer* p = PlayerRacer(); p && p->finished) return p->finishTime;
  return static_cast<float>(engine::Time::Now() - startTime);
}

void RaceManager::Awake() {
  // A manager that does not get the slot registers no report section, and the reporting flag keeps
  // its OnDestroy from removing the section of the one that did.
  if (!instance.ClaimFirst(*this)) return;
  reporting = true;
  engine::Report::AddSection(kSection, [this]() -> nlohmann::ordered_json {
    nlohmann::ordered_json j;
    j["state"] = StateName(state);
    j["raceType"] = std::string(RaceTypeName(settings.raceType));
    j["aiDifficulty"] = std::string(AiDifficultyName(settings.aiDifficulty));
    j["laps"] = settings.laps;
    j["countdown"] = countdown;
    j["time"] = RaceTime();
    const Racer* p = PlayerRacer();
    // The lap being driven, held at the last one: after 3 of 3 laps this stays 3 rather than 4.
    j["lap"] = p ? std::min(p->lapsCompleted + 1, settings.laps) : 0;
    j["position"] = p ? p->position : 0;
    j["overtakes"] = overtakes;
    j["finishedPlace"] = p && p->finished ? nlohmann::ordered_json(p->finishPlace) : nullptr;
    auto& list = j["racers"] = nlohmann::ordered_json::array();
    for (const Racer& r : racers)
      list.push_back({{"name", r.name},
                      {"position", r.position},
                      {"lapsCompleted", r.lapsCompleted},
                      {"finished", r.finished},
                      {"finishTime", r.finished ? nlohmann::ordered_json(r.finishTime) : nullptr},
                      {"putBacks", r.putBacks}});
    j["stateHash"] = RaceStateHash(racers);
    if (rules) {
      const RacerResult result = PlayerResult();
      j["result"] = {{"place", result.place},
                     {"out", result.out},
                     {"score", result.score},
                     {"time", result.time},
                     {"medal", MedalName(result.medal)},
                     {"rewarded", result.rewarded},
                     {"hud", rules->HudLine()}};
    }
    return j;
  });
}

void RaceManager::OnDestroy() {
  // The section's callback holds this object's pointer, so it has to go before the object does.
  if (reporting) engine::Report::RemoveSection(kSection);
  reporting = false;
  instance.Release(*this);
}

void RaceManager::Start() {
  if (beginOnStart) BeginRace();
}

void RaceManager::BeginRace() {
  // Start and an outside caller may both ask for the race; the second call must not spawn another
  // field.
  if (begun) return;
  begun = true;
  Spawn();
  StartRoutine(Countdown());
}

void RaceManager::Spawn() {
  // The level controller marks its choice in "PlayerVehicle" when asked, so ask first.
  const engine::Prefab* chosen = playerHook ? playerHook() : nullptr;
  settings = LoadRaceSettings(configured, storedRules);
  rules = MakeRaceRules(settings.raceType, rulesConfig);
  // The hook's car is used only if the settings just read also say that a vehicle was chosen.
  const engine::Prefab* playerCar =
      chosen && settings.playerVehicleChosen ? chosen : defaultPlayer.get();
  racers.clear();
  racers.reserve(static_cast<std::size_t>(settings.opponents) + 1);

  std::size_t slot = 0;
  if (!playerCar) {
    engine::Debug::LogWarning("No player car to race with");
  } else if (startSlots.empty()) {
    engine::Debug::LogWarning("No start positions for the race");
  } else if (Racer* r = SpawnRacer(*playerCar, startSlots[slot++], true, settings.playerName)) {
    auto* scene = vehicle::VehicleSceneManager::Instance();
    if (!scene) scene = &GetGameObject().AddComponent<vehicle::VehicleSceneManager>();
    scene->ActivePlayerVehicle(r->car.Get());
  }
  // Slot 0 belongs to the player even when it stays empty, so opponents begin at slot 1 either
  // way. The minimum covers an empty slot list.
  if (!playerCar) slot = std::min<std::size_t>(1, startSlots.size());

  int spawned = 0;
  const int opponents = rules->HasOpponents() ? settings.opponents : 0;
  for (int i = 0; i < opponents && !opponentCars.empty(); ++i) {
    if (slot >= startSlots.size()) {
      engine::Debug::LogWarning("Only " + std::to_string(startSlots.size()) +
                                " start positions: racing " + std::to_string(spawned) + " of " +
                                std::to_string(settings.opponents) + " opponents");
      break;
    }
    // Templates repeat in turn: with three of them, opponents 1 to 5 get templates 0, 1, 2, 0, 1.
    // An empty template skips that opponent without using up a slot.
    const engine::PrefabRef& car = opponentCars[static_cast<std::size_t>(i) % opponentCars.size()];
    if (!car) continue;
    if (SpawnRacer(*car, startSlots[slot++], false, "Opponent " + std::to_string(i + 1))) ++spawned;
  }
  // Every computer driver keeps its gap to every other car of the field.
  std::vector<engine::Ref<CarController>> field;
  // Built after all spawning so that each driver gets the full list, which includes the player's
  // car and its own.
  for (const Racer& r : racers) field.push_back(r.car);
  for (const Racer& r : racers)
    if (CarController* car = r.car.Get())
      if (auto* ai = car->GetGameObject().GetComponent<vehicle::AiDriver>()) ai->Rivals(field);
  // Rank loops over order's size, so this has to be set before it is called; the feed below then
  // starts from the grid positions Rank gives.
  order.resize(racers.size());
  watches.assign(racers.size(), RecoveryWatch());
  Rank();
  feed.assign(racers.size(), RacerProgress{});
  for (std::size_t i = 0; i < racers.size(); ++i) {
    // The name and player flag are set here once; FeedRules refreshes the changing values and
    // leaves these alone.
    feed[i].name = racers[i].name;
    feed[i].isPlayer = racers[i].isPlayer;
    feed[i].position = racers[i].position;
  }
  // Without a usable path the rules are told of one checkpoint per lap, not zero.
  rules->Begin(feed, settings.laps, path && path->Count() >= 2 ? path->Count() : 1);
}

// Returns null, with the new object destroyed, when the template has no CarController. Otherwise
// the pointer reaches into racers, where Spawn has reserved room for the whole field.
Racer* RaceManager::SpawnRacer(const engine::Prefab& prefab, const StartSlot& slot, bool player,
                               std::string name) {
  engine::GameObject& root = engine::Instantiate(prefab, slot.position, slot.rotation);
  root.Tag(player ? "Player" : "Opponent");
  auto* car = root.GetComponent<CarController>();
  if (!car) {
    engine::Debug::LogError("Car template \"" + prefab.name + "\" has no car controller");
    engine::Destroy(root);
    return nullptr;
  }
  // Stays off until the countdown ends, which holds the car on the grid.
  car->EngineRunning(false);
  if (!player) {
    auto* ai = root.GetComponent<vehicle::AiDriver>();
    if (!ai) ai = &root.AddComponent<vehicle::AiDriver>();
    ai->Path(path.Get());
    ai->Skill(SkillFor(settings.aiDifficulty, customSkill));
    // Each opponent slips by its own numbers, drawn from the race's seed.
    const std::uint64_t seed = engine::Random::CurrentSeed() * 0x9e3779b97f4a7c15ull +
                               (racers.size() + 1) * 0xbf58476d1ce4e5b9ull;
    // The racers already spawned are counted into the seed, so each opponent gets a different one
    // and the same race seed gives the same drivers again. The upper half is folded in before the
    // cut to 32 bits.
    ai->MistakeSeed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    // The racing line keeps well inside the road, which the drivable width's verge is outside.
    ai->LineHalfWidth(recovery.drivableHalfWidth * 0.45f);
  }
  Racer r;
  r.car = car;
  r.name = std::move(name);
  r.isPlayer = player;
  racers.push_back(std::move(r));
  return &racers.back();
}

// Runs as a coroutine that gives control back at each wait. With the default timing the ticks 3, 2
// and 1 come at 1, 2 and 3 seconds, and the race starts at 4.
engine::Routine RaceManager::Countdown() {
  co_await engine::WaitSeconds{countdownDelay};
  state = RaceState::Countdown;
  CountdownStarted.Raise();
  for (int n = 3; n >= 1; --n) {
    countdown = n;
    CountdownTick.Raise(n);
    co_await engine::WaitSeconds{tickInterval};
  }
  countdown = 0;
  for (Racer& r : racers)
    if (CarController* car = r.car.Get()) car->EngineRunning(true);
  // State and start time are set before the event, so a listener already sees a running race with
  // its clock at zero.
  state = RaceState::Racing;
  startTime = engine::Time::Now();
  RaceStarted.Raise();
}

// The order matters: laps and finishes feed the ranking, the overtakes compare its new positions
// with the last step's, and the rules get the results of it all. It goes on in Finished so that
// opponents' finishes are still recorded.
void RaceManager::FixedUpdate() {
  if (state != RaceState::Racing && state != RaceState::Finished) return;
  for (std::size_t i = 0; i < racers.size(); ++i) {
    Racer& r = racers[i];
    // Finished and knocked-out racers are no longer tracked or put back. Track and Watch rely on
    // the car check here.
    if (r.finished || r.out || !r.car) continue;
    const int lapsBefore = r.lapsCompleted;
    Track(r);
    Watch(i, engine::Time::FixedDeltaTime());
    if (r.lapsCompleted == lapsBefore) continue;
    LapCompleted.Raise(static_cast<int>(i));
    if (r.lapsCompleted < settings.laps) continue;
    r.finished = true;
    // Racers who finish within the same step take their places in index order.
    r.finishPlace = ++finishedCount;
    r.finishTime = static_cast<float>(engine::Time::Now() - startTime);
    RacerFinished.Raise(static_cast<int>(i));
  }
  Rank();
  CountOvertakes();
  PaceField();
  FeedRules(engine::Time::FixedDeltaTime());
}

void RaceManager::CountOvertakes() {
  // On the first step there are no earlier positions, so they are just stored.
  if (lastPositions.size() == racers.size()) {
    for (std::size_t a = 0; a < racers.size(); ++a)
      for (std::size_t b = 0; b < racers.size(); ++b) {
        const Racer &ra = racers[a], &rb = racers[b];
        if (ra.out || rb.out) continue;
        // The pair is tested in both orders but only one can match, so a pass counts once. A racer
        // going from 3rd to 1st past two others adds 2.
        if (lastPositions[a] > lastPositions[b] && ra.position < rb.position) ++overtakes;
      }
  }
  lastPositions.resize(racers.size());
  for (std::size_t i = 0; i < racers.size(); ++i) lastPositions[i] = racers[i].position;
}

void RaceManager::PaceField() {
  const Racer* player = PlayerRacer();
  // Once the player is finished or out there is nothing to pace against, and no new pace is set.
  if (!player || !player->car || player->finished || player->out) return;
  // Gaps are measured in legs between checkpoints, not metres, and are positive for a driver
  // behind the player.
  const double playerProgress = Progress(*player);
  for (const Racer& r : racers) {
    CarController* car = r.car.Get();
    if (r.isPlayer || !car) continue;
    if (auto* ai = car->GetGameObject().GetComponent<vehicle::AiDriver>())
      ai->Pace(RubberBandPace(playerProgress - Progress(r)));
  }
}

void RaceManager::FeedRules(float dt) {
  if (!rules || feed.size() != racers.size()) return;
  // Losing speed faster than any brake does is a hit.
  constexpr float kHitDeceleration = 25;  // m/s^2
  for (std::size_t i = 0; i < racers.size(); ++i) {
    const Racer& r = racers[i];
    RacerProgress& f = feed[i];
    f.progress = Progress(r);
    f.lapsCompleted = r.lapsCompleted;
    f.finished = r.finished;
    f.finishTime = r.finishTime;
    f.finishPlace = r.finishPlace;
    f.position = r.position;
    const CarController* car = r.car.Get();
    const float speedKmh = car ? car->SpeedKmh() : 0;
    // The feed still holds the previous step's speed and put-back count here, so both must be
    // compared before they are overwritten below. At a step of 0.02 s the limit is 0.5 m/s, so
    // losing more than 1.8 km/h in one step is a hit. A put-back counts as one too.
    f.hit = r.putBacks != f.putBacks || (f.speedKmh - speedKmh) / 3.6f > kHitDeceleration * dt;
    f.putBacks = r.putBacks;
    f.speedKmh = speedKmh;
    f.driftAngle = 0;
    if (const engine::Rigidbody* body = car ? car->Body() : nullptr) {
      const engine::Vec3 travel = Flat(body->Velocity());
      const engine::Vec3 heading = Flat(car->GetTransform().Forward());
      // Below 1 m/s the direction of travel means little, and a car pointing almost straight up
      // has hardly any heading over the ground. The drift angle stays 0 then.
      if (glm::length(travel) > 1 && glm::length(heading) > 0.1f) {
        const float c = glm::dot(glm::normalize(travel), glm::normalize(heading));
        // Rounding can push the cosine just past 1, where acos gives NaN.
        f.driftAngle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
      }
    }
  }
  rules->Step(feed, RaceTime(), dt);
  for (int out : rules->KnockedOut()) {
    Racer& r = racers[static_cast<std::size_t>(out)];
    // The racer stays in the list so that indices hold; the next ranking moves it behind those
    // still in.
    r.out = true;
    if (CarController* car = r.car.Get()) car->EngineRunning(false);
  }
  // The state check lets RaceFinished be raised just once, even though the rules stay ended on
  // later steps.
  if (rules->Ended() && state == RaceState::Racing) {
    state = RaceState::Finished;
    RaceFinished.Raise(PlayerResult().place);
  }
}

int RaceManager::RulesPlace(const Racer& r) const {
  // The index comes from the address, so the argument has to be an element of racers, not a copy.
  const auto i = static_cast<std::size_t>(&r - racers.data());
  return rules && i < rules->Results().size() ? rules->Results()[i].place : 0;
}

RacerResult RaceManager::PlayerResult() const {
  if (!rules) return {};
  for (std::size_t i = 0; i < racers.size() && i < rules->Results().size(); ++i)
    if (racers[i].isPlayer) return rules->Results()[i];
  return {};
}

// Advances the racer through the checkpoints it has passed, at most one full round in a call, so
// no more than one lap is added per step. With fewer than two waypoints nothing is counted and no
// racer finishes.
void RaceManager::Track(Racer& r) {
  const vehicle::WaypointContainer* p = path.Get();
  if (!p || p->Count() < 2) return;
  const engine::Vec3 at = r.car->GetTransform().Position();
  // A fast car may pass more than one checkpoint in a step.
  for (int guard = 0; guard < p->Count(); ++guard) {
    const int next = r.nextCheckpoint;
    // Being past the checkpoint is not enough: a racer who cuts by outside the radius keeps the
    // same next checkpoint, and its laps stop counting until it comes back for it.
    if (!p->Passed(next, at) || glm::length(Flat(p->Point(next) - at)) > checkpointRadius) break;
    ++r.checkpointsPassed;
    r.nextCheckpoint = p->Next(next);
    // The first pass of waypoint 0 only opens lap 1. With 4 waypoints, the fifth checkpoint passed
    // is waypoint 0 again and completes it.
    if (next == 0 && r.checkpointsPassed > 1) ++r.lapsCompleted;
  }
}

double RaceManager::Progress(const Racer& r) const {
  const vehicle::WaypointContainer* p = path.Get();
  double s = r.checkpointsPassed;
  if (!p || p->Count() < 2 || !r.car) return s;
  const engine::Vec3 at = r.car->GetTransform().Position();
  if (r.checkpointsPassed == 0 && r.nextCheckpoint == 0) {
    // Behind the start line, before the last leg begins for the back of the grid: the way still
    // to go, in lengths of that leg, so a car far back is seen gaining ground and is not put
    // back as stuck.
    const float leg = glm::length(Flat(p->Point(0) - p->Point(-1)));
    // With a last leg of 100 m, a car 20 m short of the line gets 0.8 and one 130 m short gets
    // -0.3. At the line the value reaches 1, which is also the count once that checkpoint is
    // passed. The minimum of 1 avoids dividing by zero.
    return 1.0 - glm::length(Flat(p->Point(0) - at)) / std::max(leg, 1.0f);
  }
  return s + p->SegmentProgress(r.nextCheckpoint, at);
}

void RaceManager::Watch(std::size_t i, float dt) {
  const vehicle::WaypointContainer* p = path.Get();
  const Racer& r = racers[i];
  if (!p || p->Count() < 2 || i >= watches.size()) return;
  const engine::Transform& t = r.car->GetTransform();
  const engine::Vec3 at = t.Position();
  const engine::Vec3 line = p->ClosestOnLine(at);
  RacerObservation seen;
  seen.distanceFromLine = glm::length(Flat(line - at));
  // Positive when the car is lower than the line.
  seen.depthBelowLine = line.y - at.y;
  // 1 when the car stands level, 0 on its side and -1 on its roof.
  seen.upright = t.Up().y;
  seen.progress = Progress(r);
  seen.computerDriven = r.car->GetComponent<vehicle::AiDriver>() != nullptr;
  if (watches[i].Step(recovery, seen, dt)) PutBack(static_cast<int>(i));
}

// Moves the car but leaves its laps and next checkpoint as they are, so the racer loses ground and
// no laps. Does nothing for a bad index, a missing car or a path of fewer than two waypoints.
void RaceManager::PutBack(int racerIndex) {
  const vehicle::WaypointContainer* p = path.Get();
  if (racerIndex < 0 || static_cast<std::size_t>(racerIndex) >= racers.size() || !p ||
      p->Count() < 2)
    return;
  Racer& r = racers[static_cast<std::size_t>(racerIndex)];
  CarController* car = r.car.Get();
  if (!car) return;
  const engine::Vec3 passed = p->Point(p->Previous(r.nextCheckpoint));
  // Flattened so that the car is set down level even where the road climbs.
  const engine::Vec3 ahead = Flat(p->Point(r.nextCheckpoint) - passed);
  const engine::Quat facing = engine::LookRotation(ahead);
  const engine::Vec3 side = facing * engine::Vec3(1, 0, 0);
  // On the line, or a car's width to either side when another car is already there.
  engine::Vec3 place = passed;
  for (float offset : {0.0f, -3.5f, 3.5f}) {
    // When all three places are taken, the last one tried, 3.5 to the side, is used anyway.
    place = passed + side * offset;
    const bool taken = std::any_of(racers.begin(), racers.end(), [&](const Racer& other) {
      return &other != &r && other.car &&
             glm::length(Flat(other.car->GetTransform().Position() - place)) < 3;
    });
    if (!taken) break;
  }
  car->ResetTo(place, facing);
  if (auto* ai = car->GetComponent<vehicle::AiDriver>()) ai->Path(path.Get());
  // FeedRules sees this count change and reports a hit, which also breaks a drift combo.
  ++r.putBacks;
  // Progress is read after the move, so the watch starts again from the new place.
  if (static_cast<std::size_t>(racerIndex) < watches.size())
    watches[static_cast<std::size_t>(racerIndex)].Restart(Progress(r));
  RacerPutBack.Raise(racerIndex);
}

// Gives each racer one score in three separate bands: finished near 1e9, racing at its progress,
// out near -1e9. First place scores 999999999 and second 999999998; among those out, place 5 gets
// -1000000005 and so stays ahead of place 6.
void RaceManager::Rank() {
  auto score = [&](const Racer& r) -> double {
    if (r.finished) return 1e9 - r.finishPlace;
    // Behind everyone still in, the later out ahead.
    if (r.out) return -1e9 - RulesPlace(r);
    return Progress(r);
  };
  scores.resize(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = static_cast<int>(i);
    const double s = score(racers[i]);
    // std::sort needs a consistent order, which NaN would break, so such a racer goes last.
    scores[i] = std::isnan(s) ? -std::numeric_limits<double>::infinity() : s;
  }
  // Higher score first, equal scores by racer index: the order of a stable sort, without the
  // stable sort's temporary buffer.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const double sa = scores[static_cast<std::size_t>(a)];
    const double sb = scores[static_cast<std::size_t>(b)];
    return sa != sb ? sa > sb : a < b;
  });
  for (std::size_t k = 0; k < order.size(); ++k)
    racers[static_cast<std::size_t>(order[k])].position = static_cast<int>(k) + 1;
}

}  // namespace packages::racing
