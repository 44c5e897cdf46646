#pragma once
// The built-in layouts of the two heads-up displays and their end screens, the shipped look;
// assets/ui/hud_endless.json and hud_race.json hold the same values for tuning (HudLayout.h).
// Slots are named after the object they place, by its path under the display's root where it
// sits deeper ("Controls/BRAKE") and under its screen for the screens ("gameEndScreen/…").
#include <span>

#include "scenes/HudLayout.h"

namespace scenes {

inline constexpr const char* kEndlessHudFile = "ui/hud_endless.json";
inline constexpr const char* kRaceHudFile = "ui/hud_race.json";

std::span<const HudSlot> EndlessHudSlots();
std::span<const HudSlot> RaceHudSlots();

}  // namespace scenes
