/*
 * The theme follows from the patch number alone, so patches can be asked for in any order.
 */
#include "game/endless/ThemeSchedule.h"

#include <algorithm>

namespace {
EnvPatchType Nth(int stretch) {
  return static_cast<EnvPatchType>(stretch % kEnvPatchTypeCount);
}
}  // namespace

ThemeSchedule::ThemeSchedule(int patchesPerTheme) : patchesPerTheme(std::max(1, patchesPerTheme)) {}

PatchTheme ThemeSchedule::At(int patchNumber) const {
  if (patchNumber < 0) return {};
  const int stretch = patchNumber / patchesPerTheme;
  PatchTheme look{Nth(stretch), Nth(stretch)};
  // With 5 patches per theme, patch 5 comes from theme 0 into theme 1.
  if (stretch > 0 && patchNumber % patchesPerTheme == 0) look.from = Nth(stretch - 1);
  return look;
}
