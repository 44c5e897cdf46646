#pragma once
// The race type's own state on the race screen: the rules' line (the checkpoint clock, the
// trap speeds, the drift points and combo, the time trial's clock and medal in reach, the
// next elimination) under the lap clock, and a callout for a few seconds whenever a racer is
// knocked out ("OUT: OPPONENT 2"), both in capitals. A circuit race has neither.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace packages::racing {
class RaceManager;
}

namespace scenes {

class RaceRulesReadout : public engine::Behaviour {
 public:
  static constexpr float kCalloutSeconds = 3;
  engine::Ref<packages::racing::RaceManager> manager;
  engine::Ref<engine::Text> line;
  engine::Ref<engine::Text> outCallout;

  // "OUT: OPPONENT 2"
  static std::string OutText(const std::string& racerName, bool isPlayer);

  void LateUpdate() override;

 private:
  std::vector<bool> seenOut;
  float calloutLeft = 0;
};

}  // namespace scenes
