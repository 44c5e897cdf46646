/*
 * Keeps two process-wide switches, both off at start, behind static accessors; nothing announces a
 * change, so a reader notices one only by asking again.
 */
#include "engine/core/Accessibility.h"

namespace engine {
namespace {
bool reducedMotion = false;
bool highContrast = false;
}  // namespace

bool Accessibility::ReducedMotion() {
  return reducedMotion;
}

void Accessibility::ReducedMotion(bool value) {
  reducedMotion = value;
}

bool Accessibility::HighContrast() {
  return highContrast;
}

void Accessibility::HighContrast(bool value) {
  highContrast = value;
}

void Accessibility::Reset() {
  reducedMotion = false;
  highContrast = false;
}

}  // namespace engine
