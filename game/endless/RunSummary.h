#pragma once
// The end screen's account of a run, written once, in the frame the run has ended: how far the
// car went, the best distance (the bests file's, improved by this run if it went farther, and
// then the "NEW BEST" badge shown) and why the run ended: the clock ran out or the car was hit
// once too often. While it lives it gives the headless report its "runEnd" section.
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}
class GameplayController;

class RunSummary : public engine::Behaviour {
 public:
  enum class EndCause { None, Time, Hits };

  engine::Ref<GameplayController> run;
  engine::Ref<engine::Text> distanceText;
  engine::Ref<engine::Text> bestDistanceText;
  engine::Ref<engine::Text> endCauseText;
  // Shown only when this run set the best.
  engine::Ref<engine::GameObject> newBestBadge;

  // None until the run has ended.
  EndCause Cause() const { return cause; }
  bool NewBest() const { return newBest; }
  // As the end screen words it: "OUT OF TIME", "TOO MANY CRASHES".
  static std::string_view CauseText(EndCause cause);
  nlohmann::ordered_json ReportSection() const;

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Summarise(const GameplayController& ended);

  EndCause cause = EndCause::None;
  bool newBest = false;
  float distance = 0;
  float bestDistance = 0;
  bool reporting = false;
};
