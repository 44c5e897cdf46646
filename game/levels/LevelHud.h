#pragma once
// Keeps the race screen's live readouts current: the nitro bar from the nitro hub's amount,
// and the position and lap labels from the race. Labels are rewritten only when their numbers
// change.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LevelRace;

class LevelHud : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> nitroFill;
  engine::Ref<engine::Text> positionText;
  engine::Ref<engine::Text> lapText;
  engine::Ref<LevelRace> race;

  void Update() override;

 private:
  int shownPosition = -1;
  int shownLap = -1;
};
