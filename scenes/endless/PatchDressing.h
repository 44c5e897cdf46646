#pragma once
// Dresses one patch of the endless road for the place the ring has put it: the roadside of the
// theme the schedule gives that place (ThemeSchedule), and the patch's fog changer set to fade
// to that theme. The ring moves a patch far ahead, beyond the fog, and the patch changes its
// dress in the same frame, so the change is never seen. Each dress is built the first time the
// patch needs it and kept, switched off, for when its theme comes round again: a long run
// builds nothing more once it has seen every theme, and never pays for taking a dress apart.
// Visual only: the roadside has no colliders and the run's rules never read it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/endless/FogChanger.h"
#include "game/endless/ThemeSchedule.h"
#include "scenes/art/Roadside.h"

namespace scenes::endless {

class PatchDressing : public engine::Behaviour {
 public:
  ThemeSchedule schedule{10};
  art::RoadsideLayout layout;
  // Where patch number 0 starts along z; patch n starts n patch lengths further on.
  float firstPatchZ = 0;
  // Gives every patch, place and theme its own layout of scenery.
  std::uint32_t seed = 0;
  engine::Ref<FogChanger> fogChanger;

  // The place's number along the road the patch is dressed for, and its theme.
  int DressedNumber() const { return number; }
  const PatchTheme& Dressed() const { return dressed; }
  // The roadside shown now; null before the first dressing.
  engine::GameObject* Roadside() const { return roadside.Get(); }
  // How many dresses the patch keeps, the one shown included.
  std::size_t Dresses() const { return dresses.size(); }

  // Whether patches wear roadsides at all (on unless switched off). A run without a window
  // leaves them out: they have no colliders and nothing the rules read, so the run plays the
  // same, and the fog changers are still set for each place.
  static void WearRoadsides(bool on);
  static bool WearsRoadsides();

  // Dresses the patch for its place unless it is dressed for it already.
  void DressForPlace();
  void LateUpdate() override { DressForPlace(); }

 private:
  struct Dress {
    PatchTheme theme;
    engine::Ref<engine::GameObject> roadside;
  };
  int number = -1;
  PatchTheme dressed;
  engine::Ref<engine::GameObject> roadside;
  std::vector<Dress> dresses;
};

}  // namespace scenes::endless
