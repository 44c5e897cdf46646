#pragma once
// A time trial's medal under its one row of results: the medal won, large in its colour, and
// the three target times, the one beaten lit. Hidden for the other race types.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Text;
}
namespace packages::racing {
class RaceManager;
}

namespace scenes {

class RaceMedalSummary : public engine::Behaviour {
 public:
  engine::Ref<packages::racing::RaceManager> manager;
  engine::Ref<engine::GameObject> block;
  engine::Ref<engine::Text> medalText;
  // Gold, silver, bronze.
  std::array<engine::Ref<engine::Text>, 3> targetTexts;

  void LateUpdate() override;
};

// Inside the results table's panel, `at` in its frame.
RaceMedalSummary& BuildRaceMedalSummary(engine::GameObject& panel, const engine::ui::Placement& at,
                                        packages::racing::RaceManager* manager);

}  // namespace scenes
