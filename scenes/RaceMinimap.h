#pragma once
// The race screen's minimap: the level's circuit seen from above, painted by the race setup's
// track painter (art/TrackArt.h), with a dot per racer where its car is. The player's dot is
// larger, white with a cyan core, and drawn over the others; a racer knocked out loses its dot.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "game/core/LevelCatalogue.h"
#include "scenes/art/TrackArt.h"

namespace packages::racing {
class RaceManager;
}

namespace scenes {

class RaceMinimap : public engine::Behaviour {
 public:
  engine::Ref<packages::racing::RaceManager> manager;
  art::TrackPictureFit fit;
  // Of the picture on the screen, reference units.
  engine::Vec2 size{360, 180};

  // Where a place on the ground shows, from the picture's centre in reference units.
  engine::Vec2 DotPosition(const engine::Vec3& ground) const;
  engine::GameObject* Dot(std::size_t racer) const;

  void LateUpdate() override;

 private:
  engine::GameObject* MakeDot(std::size_t racer, bool player);

  std::vector<engine::Ref<engine::GameObject>> dots;
};

// The minimap under parent at the given place, for the level's circuit; none when the level's
// corners make no circuit.
RaceMinimap* BuildRaceMinimap(engine::GameObject& parent, const engine::ui::Placement& at,
                              const catalogue::LevelEntry& level, int levelIndex,
                              packages::racing::RaceManager* manager);

}  // namespace scenes
