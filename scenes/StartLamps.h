#pragma once
// The start gantry's five lamps follow the countdown: dark on the grid, lit red from the middle
// outwards at 3, 2 and 1 (one, three, all five), all green at GO for three seconds, then dark.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}
namespace packages::racing {
class RaceManager;
}

namespace scenes {

class StartLamps : public engine::Behaviour {
 public:
  static constexpr int kLamps = 5;
  static constexpr float kGreenSeconds = 3;
  enum class Shown { Dark, Red, Green };
  struct Look {
    int lit = 0;
    bool green = false;
  };
  // What the lamps show at that countdown value (3, 2, 1; 0 outside the count), whether the
  // race has started and how long ago.
  static Look LookAt(int countdown, bool started, float sinceGo);
  // Lamp i of the row, left to right.
  static Shown LampAt(const Look& look, int i);

  engine::Ref<packages::racing::RaceManager> manager;
  // The lamps as last shown, left to right; empty until the gantry is found.
  std::vector<Shown> Lamps() const { return shown; }

  void LateUpdate() override;

 private:
  void FindLamps();

  std::vector<engine::Ref<engine::MeshRenderer>> lamps;
  std::vector<Shown> shown;
  bool started = false;
  double goTime = 0;
};

}  // namespace scenes
