#pragma once
// Why a race was lost, on the LEVEL FAILED screen: the checkpoint clock ran out, the player was
// knocked out, the time trial's run beat no target, or another racer placed first. Empty for
// a race lost some other way (the car wrecked).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace packages::racing {
class RaceManager;
}

namespace scenes {

class RaceLostReason : public engine::Behaviour {
 public:
  engine::Ref<packages::racing::RaceManager> manager;
  engine::Ref<engine::Text> text;

  static std::string For(const packages::racing::RaceManager& race);

  void LateUpdate() override;
};

}  // namespace scenes
