#pragma once
// The race screen's lap clock: the time of the lap the player is driving, counted from GO and
// from each crossing of the start line after it, and the player's best lap on this track, read
// from the bests file (Bests.h) and improved there when a finished lap beats it. Once the
// player has finished, the clock holds the last lap. Texts are rewritten only when the tenths they
// show change, as "1:05.3"; a track without a best lap shows "-". While it lives it gives the
// headless report its "laps" section.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class LevelRace;
class MVL_GamePlay;

class LapTimer : public engine::Behaviour {
 public:
  engine::Ref<LevelRace> race;
  // The level controller names the track (its level number); a track set here wins.
  engine::Ref<MVL_GamePlay> level;
  std::string track;
  engine::Ref<engine::Text> lapTimeText;
  engine::Ref<engine::Text> bestLapText;

  // Seconds into the lap being driven; 0 before GO.
  float CurrentLap() const;
  // The last finished lap, if any.
  std::optional<float> LastLap() const { return lastLap; }
  std::optional<float> BestLap() const { return best; }
  // "1:05.3"
  static std::string LapClock(float seconds);
  nlohmann::ordered_json ReportSection() const;

  void Start() override;
  void Update() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LapCompleted(int racerIndex);
  float RaceTime() const;

  float lapStart = 0;
  std::optional<float> lastLap;
  std::optional<float> best;
  bool finished = false;
  bool bestChanged = true;
  long shownTenths = -1;
  bool reporting = false;
};
