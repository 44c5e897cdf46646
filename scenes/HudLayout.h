#pragma once
// Where the elements of a heads-up display sit, described in data: a file under the assets'
// ui/ folder gives, for each element by its object name (or its path under the display's
// root), its placement (Widgets.h), its font size if it is a text and the group it moves with
// when a banner would cover it (SafeArea.h). The display's builder names the built-in slots,
// which are the shipped look; the file's values replace them. A file that is missing, too large
// or not a JSON object gives one warning (none when missing) and the built-in slots; a wrong
// value gives one warning naming the file and key and keeps that value's default; an element
// the display does not have gives one warning and is ignored. Nothing here throws.
//
//   {"elements": {"totalCoinsText": {"position": [120, -70], "size": [280, 70],
//                                    "anchor": "topLeft", "pivot": "left", "fontSize": 52,
//                                    "group": "balance"}}}
//
// Anchors and pivots are [x, y] fractions or the names bottomLeft, bottom, bottomRight, left,
// centre, right, topLeft, top and topRight.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widgets.h"

namespace engine {
class GameObject;
}
class SafeArea;

namespace scenes {

struct HudSlot {
  const char* name;
  engine::ui::Placement at;
  int fontSize = 0;        // 0 for an element that is not a text
  const char* group = "";  // empty: stays where it is under a banner
};

class HudLayout {
 public:
  // The built-in slots with the values of assets/<file> over them.
  HudLayout(const std::string& file, std::span<const HudSlot> builtIn);
  // The same from a text (tests); origin names it in the warnings.
  static HudLayout Parse(std::string_view text, const std::string& origin,
                         std::span<const HudSlot> builtIn);

  // The placement and font size of a slot; a name the display has no slot for is an error in
  // its builder: it is logged and a centred 100 × 100 placement (font size 40) returned.
  engine::ui::Placement At(std::string_view name) const;
  int FontSize(std::string_view name) const;
  std::string_view GroupOf(std::string_view name) const;
  // Hands each group to the safe area, its members found under root by name or path.
  void KeepClear(SafeArea& area, engine::GameObject& root) const;

 private:
  struct Slot {
    std::string name;
    engine::ui::Placement at;
    int fontSize = 0;
    std::string group;
  };
  explicit HudLayout(std::span<const HudSlot> builtIn);
  const Slot* Find(std::string_view name) const;
  friend class HudLayoutReader;

  std::vector<Slot> slots;
};

}  // namespace scenes
