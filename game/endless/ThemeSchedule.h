#pragma once
// Which theme the endless road shows where, so a theme lasts long enough to feel like a place.
// Road patches are numbered along the road from the first (the one behind the start). The
// themes follow the order of EnvPatchType, round again after the bridge, each for
// `patchesPerTheme` patches; after the first theme, a theme's first patch is the transition
// into it from the one before. Visual only: the run's rules never read it.
#include "game/endless/EnvPatchType.h"

struct PatchTheme {
  EnvPatchType theme = EnvPatchType::City;
  // The theme the patch comes from: the same as `theme` but in a transition patch.
  EnvPatchType from = EnvPatchType::City;
  bool Transition() const { return theme != from; }
  bool operator==(const PatchTheme&) const = default;
};

class ThemeSchedule {
 public:
  // Fewer than one patch per theme counts as one.
  explicit ThemeSchedule(int patchesPerTheme);
  int PatchesPerTheme() const { return patchesPerTheme; }
  // Patches before the first (negative numbers) are the first theme's.
  PatchTheme At(int patchNumber) const;

 private:
  int patchesPerTheme;
};
