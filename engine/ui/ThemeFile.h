#pragma once
// Reading the theme from its asset. The file is one JSON object:
//   {"palette": {"panel": [0.06, 0.08, 0.14, 1], ...},  colours as 3 or 4 numbers from 0 to 1
//    "sizes": {"caption": 40, ..., "rimWidth": 6},       font sizes 1 to 1000, rim 0 to 100
//    "font": "fonts/UI.ttf"}                             a file under the assets folder
// Every key is optional. A value that is wrong (or a key the theme does not know) gets one
// warning naming the file and the key, and the default is kept; a file that cannot be read or
// parsed gets one warning and the whole default theme. A missing file is only logged: the
// defaults are the shipped look.
#include <string>
#include <string_view>

#include "engine/ui/Theme.h"

namespace engine::ui {

// Where the theme lives under an assets folder.
inline constexpr const char* kThemeAsset = "ui/theme.json";

// The theme of "<assetsFolder>/ui/theme.json"; its font must be a file in that folder.
Theme LoadTheme(const std::string& assetsFolder);
// The theme in text; origin names the file in warnings, assetsFolder is where the font is
// looked for.
Theme ParseTheme(std::string_view text, const std::string& origin, const std::string& assetsFolder);

}  // namespace engine::ui
