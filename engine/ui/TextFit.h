#pragma once
// The player's text size applied to a text: the text is laid out that much larger, and where
// the larger text would spill out of its rectangle it is laid out at the largest size between
// its own and the asked one that stays inside. So every text grows as far as its room allows
// and none is ever cut off or pushed over its neighbours by the setting.
#include "engine/ui/TextLayout.h"

namespace engine {

// Whether the laid-out lines lie within the input's area (half a pixel of slack for rounding).
bool LaidWithin(const TextLayout& layout, const TextLayoutInput& input);

// Lays the text out at textScale times its size (at least 1), shrinking toward its own size as
// described above; answers as TextLayout::Lay. A text that already spills out at its own size
// is laid at its own size.
bool LayScaled(TextLayout& layout, TextLayoutInput input, FontMetrics& metrics, float textScale);

}  // namespace engine
