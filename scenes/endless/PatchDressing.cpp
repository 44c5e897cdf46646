/*
 * Works out from the patch's position which place along the road it fills, and when that place
 * changes, sets the fog changer and swaps the roadside. A roadside built earlier for the same
 * theme pair is reused before a new one is made.
 */
#include "scenes/endless/PatchDressing.h"

#include <cmath>

namespace scenes::endless {
namespace {

bool wearRoadsides = true;

}  // namespace

void PatchDressing::WearRoadsides(bool on) {
  wearRoadsides = on;
}

bool PatchDressing::WearsRoadsides() {
  return wearRoadsides;
}

void PatchDressing::DressForPlace() {
  const float z = GetTransform().Position().z;
  // Rounding absorbs small offsets: with length 100 and firstPatchZ -100, z = 300.2 gives 4.002
  // and so place 4.
  const int place = static_cast<int>(std::lround((z - firstPatchZ) / layout.length));
  if (place == number && (roadside.Alive() || !wearRoadsides)) return;
  number = place;
  const PatchTheme look = schedule.At(place);
  if (FogChanger* changer = fogChanger.Get()) changer->NextPatch = look.theme;
  if (!wearRoadsides) {
    dressed = look;
    return;
  }
  if (look == dressed && roadside.Alive()) return;
  dressed = look;
  if (engine::GameObject* shown = roadside.Get()) shown->SetActive(false);
  // Dead roadsides go first, so the search below can only find one that is still alive.
  std::erase_if(dresses, [](const Dress& d) { return !d.roadside.Alive(); });
  for (const Dress& d : dresses)
    if (d.theme == look) {
      roadside = d.roadside;
      roadside->SetActive(true);
      return;
    }
  const auto theme = static_cast<art::Theme>(static_cast<int>(look.theme));
  const auto from = static_cast<art::Theme>(static_cast<int>(look.from));
  const std::uint32_t variant =
      static_cast<std::uint32_t>(look.theme) * 7u + static_cast<std::uint32_t>(look.from) * 131u;
  roadside = &art::Roadside(GetGameObject(), layout, theme, from, seed * 977u + variant);
  dresses.push_back({look, roadside});
}

}  // namespace scenes::endless
