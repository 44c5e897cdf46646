#pragma once
// Where the on-screen driving controls sit with the player's mirrored layout: for a left hand,
// the controls of each side move to the other (the race's steering pads to the right, its
// pedals and nitro to the left). Within a side the order stays as a thumb expects: the pad
// that steers left is still left of the one that steers right. The endless run's two lane
// pads, one in each corner on the side they steer to, take each other's mirrored places, and
// its pause button changes corners with the readouts below it (SidePlacement).
#include <string>
#include <string_view>

#include "engine/ui/Widgets.h"
#include "scenes/HudLayout.h"

namespace scenes {

// The placement seen in a mirror down the screen's middle.
engine::ui::Placement Mirrored(const engine::ui::Placement& at);
// The slot that takes this one's place in the mirror: LEFT and RIGHT swap, others keep theirs.
std::string MirrorPartner(std::string_view slot);
// Whether a slot is one of the driving controls (its layout group is a side's pads).
bool IsControlSlot(const HudLayout& layout, std::string_view slot);

// The slot's placement: a control's mirrored when asked, every other slot's as laid out.
engine::ui::Placement ControlPlacement(const HudLayout& layout, std::string_view slot,
                                       bool mirrored);

// The endless run's placement: the pads as ControlPlacement has them, and every other slot hung
// from a side of the screen (the pause button, the readouts in the opposite corner) mirrored
// to the other side; slots hung from the middle (the clock, the end screen) stay.
engine::ui::Placement SidePlacement(const HudLayout& layout, std::string_view slot, bool mirrored);

}  // namespace scenes
