#pragma once
// The metrics of a TrueType font file for text layout without a GPU: what the UI painter's
// atlas answers, from the same font, so headless checks of where texts go agree with what a
// window draws.
#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"

namespace engine {

// Null (with a warning) when the file is missing or not a font.
std::unique_ptr<FontMetrics> LoadFontFileMetrics(const std::string& path);

}  // namespace engine
