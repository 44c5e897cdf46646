#pragma once
// The results table on the level-complete screen: every racer's place, name, the race type's
// column (total time from GO; the trap speed sum or the drift points for the types placed by
// them) and best lap, in finishing order; racers still on the track show RACING, those knocked
// out OUT, dimmed. Rewritten only when a row changes, so the opponents' finishes arrive as they
// come.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class RaceStandings;

namespace scenes {

class RaceResultsTable : public engine::Behaviour {
 public:
  static constexpr int kRows = 8;
  engine::Ref<RaceStandings> standings;
  // One per row: place, name, total, best.
  std::vector<std::vector<engine::Ref<engine::Text>>> cells;
  // The heading over the race type's column.
  engine::Ref<engine::Text> typeHeading;

  // The texts of row i as shown.
  std::vector<std::string> Row(int i) const;
  std::string TypeHeading() const;

  void LateUpdate() override;

 private:
  std::string shown;
};

RaceResultsTable& BuildRaceResultsTable(engine::GameObject& parent, const engine::ui::Placement& at,
                                        RaceStandings& standings);

}  // namespace scenes
